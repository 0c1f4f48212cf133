// The fixed placeholders of output path templates, with their captions and example values.
#pragma once

struct PathPlaceholder {
    const wchar_t* placeholder;
    int captionId;           // Lexicon text id, section "TS", file "DVTaskAddIn"
    const wchar_t* caption;  // English default of the caption
    const wchar_t* sample;   // value in the example line; null where the example computes it
};

// The nine placeholders in the order in which the pattern edit registers them. The example
// takes the vault's root folder for "<Path>" and "<VaultPath>" and today's date for "<Today>".
extern const PathPlaceholder PathPlaceholders[9];
