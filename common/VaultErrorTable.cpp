// The host's result codes with the text id of each in the host's string table and its English default.
#include "VaultErrorTable.h"
#include <algorithm>
#include <iterator>

namespace {

// Text ids below 30000 are the host's; 30000 to 30297 are ours (30000 plus the code's place in the
// host's list of codes), for codes whose text the host table does not name.
const VaultErrorEntry Entries[] = {
    {0x00000000u, 0, L"The method was successfully executed."}, // S_OK
    {0x00000001u, 1, L"The method was successfully executed but returned 'false'."}, // S_FALSE
    {0x00040218u, 30002, L"The method was successfully executed. The menu must be refreshed."}, // S_QOR_REFRESH_MENU
    {0x00040219u, 30003, L"The method was successfully executed. The menu item does not apply to the selection."}, // S_QOR_MENU_ITEM_NOT_APPLICABLE
    {0x0004023Du, 30004, L"The method was successfully executed. The add-in is a 32-bit add-in."}, // S_QOR_32BIT_ADDIN
    {0x0004023Eu, 30005, L"The method was successfully executed. The add-in is a 64-bit add-in."}, // S_QOR_64BIT_ADDIN
    {0x0004023Fu, 30006, L"The method was successfully executed, but some file names are not unique in the vault."}, // S_QOR_FILES_NOT_UNIQUE_GLOBALLY
    {0x80004001u, 64, L"The called method is not implemented."}, // E_NOTIMPL
    {0x80004003u, 32, L"An invalid pointer was supplied to the method."}, // E_POINTER
    {0x80004005u, 66, L"An unspecified error occurred."}, // E_FAIL
    {0x8000FFFFu, 66, L"An unspecified error occurred."}, // E_UNEXPECTED
    {0x80040200u, 2, L"Login failed because of an invalid user name or password."}, // E_QOR_LOGIN_FAILED
    {0x80040201u, 30012, L"The object has not been initialized."}, // E_QOR_NOT_INITIALIZED
    {0x80040202u, 30013, L"The object has no parent."}, // E_QOR_HAS_NO_PARENT
    {0x80040203u, 5, L"You don't have permission to perform this action."}, // E_QOR_PERMISSION_DENIED
    {0x80040204u, 30015, L"You are not logged in to the vault."}, // E_QOR_NOT_LOGGED_IN
    {0x80040205u, 30016, L"You are already logged in to the vault."}, // E_QOR_ALREADY_LOGGED_IN
    {0x80040206u, 8, L"Could not open database. This could happen if the network connection is broken or if the database has been removed."}, // E_QOR_CANT_OPEN_DATABASE
    {0x80040207u, 9, L"Could not access the item in the database."}, // E_QOR_DATABASE_ACCESS
    {0x80040208u, 30019, L"The end of the list has been reached."}, // E_QOR_END_OF_LIST
    {0x80040209u, 30020, L"A revision control error occurred."}, // E_QOR_RCE_ERROR
    {0x8004020Au, 30021, L"The item is locked."}, // E_QOR_LOCKED
    {0x8004020Bu, 30022, L"The file is in use by another program."}, // E_QOR_FILE_SHARE_ERROR
    {0x8004020Cu, 30023, L"A required attribute is missing."}, // E_QOR_MISSING_ATTRIBUTE
    {0x8004020Du, 30024, L"The attribute could not be updated."}, // E_QOR_UPDATE_ATT_FAILED
    {0x8004020Eu, 30025, L"A mapping for the item already exists."}, // E_QOR_MAPPING_FOUND
    {0x8004020Fu, 30026, L"An item with this name already exists."}, // E_QOR_NAME_ALREADY_EXISTS
    {0x80040210u, 30027, L"The file is not checked out by you."}, // E_QOR_FILE_NOT_LOCKED_BY_YOU
    {0x80040211u, 30028, L"The file is checked out."}, // E_QOR_FILE_IS_LOCKED
    {0x80040212u, 30029, L"The file is checked out by another user."}, // E_QOR_LOCKED_BY_ANOTHER_USER
    {0x80040213u, 30030, L"The file could not be found."}, // E_QOR_FILE_NOT_FOUND
    {0x80040214u, 22, L"The folder could not be found."}, // E_QOR_FOLDER_NOT_FOUND
    {0x80040215u, 30032, L"The file is checked out on another computer."}, // E_QOR_LOCKED_ON_OTHER_COMPUTER
    {0x80040216u, 30033, L"The workflow state could not be found."}, // E_QOR_STATE_NOT_FOUND
    {0x8004021Au, 30034, L"The operation was refused by an add-in."}, // E_QOR_OPERATION_REFUSED_BY_PLUGIN
    {0x8004021Bu, 30035, L"The object has already been initialized."}, // E_QOR_ALREADY_INITIALIZED
    {0x8004021Du, 30036, L"The name is not valid."}, // E_QOR_INVALID_NAME
    {0x8004021Eu, 30037, L"The local folder could not be created."}, // E_QOR_COULD_NOT_CREATE_LOCAL_FOLDER
    {0x8004021Fu, 30038, L"The folder is not empty."}, // E_QOR_FOLDER_NOT_EMPTY
    {0x80040221u, 8, L"Could not open database. This could happen if the network connection is broken or if the database has been removed."}, // E_QOR_CANT_OPEN_DATABASE
    {0x80040223u, 30042, L"The file has no preview."}, // E_QOR_HAS_NO_PREVIEW
    {0x80040224u, 30043, L"The revision number is not valid."}, // E_QOR_INVALID_REVISION_NUMBER
    {0x80040225u, 30044, L"The type is not valid."}, // E_QOR_INVALID_TYPE
    {0x80040226u, 30045, L"The operation was cancelled by the user."}, // E_QOR_CANCELLED_BY_USER
    {0x80040227u, 30046, L"The item has no data card."}, // E_QOR_HAS_NO_CARD
    {0x80040228u, 30047, L"An input/output error occurred."}, // E_QOR_IO_ERROR
    {0x80040229u, 30048, L"The file is not valid."}, // E_QOR_INVALID_FILE
    {0x8004022Au, 30049, L"No add-in can handle this file type."}, // E_QOR_NO_MATCHING_PLUGIN
    {0x8004022Bu, 30050, L"The key could not be found."}, // E_QOR_KEY_NOT_FOUND
    {0x8004022Cu, 30051, L"The value is not unique."}, // E_QOR_VALUE_NOT_UNIQUE
    {0x8004022Du, 30052, L"The file is referenced by another file."}, // E_QOR_FILE_IS_REFERENCED
    {0x8004022Eu, 30053, L"The version does not match."}, // E_QOR_VERSION_MISMATCH
    {0x8004022Fu, 30054, L"The references are circular."}, // E_QOR_CIRCULAR_XREF
    {0x80040230u, 30055, L"The search query is not valid."}, // E_QOR_INVALID_QUERY
    {0x80040231u, 53, L"The end of the revision generator list has been reached.\nNo further revision can be generated."}, // E_QOR_END_OF_REV_GEN_LIST_STOP
    {0x80040232u, 53, L"The end of the revision generator list has been reached.\nNo further revision can be generated."}, // E_QOR_END_OF_REV_GEN_LIST_CONTINUE
    {0x80040233u, 30058, L"The conditions of the transition are not met."}, // E_QOR_CONDITIONS_NOT_MET
    {0x80040234u, 30059, L"An action of the transition failed."}, // E_QOR_TRANSITION_ACTION_FAILED
    {0x80040235u, 30060, L"No mail server is installed."}, // E_QOR_MAILSERVER_NOT_INSTALLED
    {0x80040236u, 30061, L"A mandatory value is missing."}, // E_QOR_MISSING_MANDATORY_VALUE
    {0x80040237u, 30062, L"A referenced file has no revision."}, // E_QOR_NO_REVISION_ON_REFERENCE
    {0x80040238u, 30063, L"A revision cannot be set on an old version."}, // E_QOR_REVISION_ON_OLD_VERSION
    {0x80040239u, 30064, L"The disk is full."}, // E_QOR_DISK_FULL
    {0x8004023Au, 30065, L"The end of the serial number file has been reached."}, // E_QOR_END_OF_SN_FILE
    {0x8004023Bu, 30066, L"The serial number file could not be found."}, // E_QOR_SN_FILE_NOT_FOUND
    {0x8004023Cu, 30067, L"The file is excluded from preview."}, // E_QOR_EXCLUDED_FROM_PREVIEW
    {0x8004023Du, 30068, L"The function is disabled."}, // E_QOR_DISABLED
    {0x8004023Eu, 30069, L"The program version is not supported."}, // E_QOR_UNSUPPORTED_PROGRAM_VERSION
    {0x8004023Fu, 30070, L"The Archive Server could not be found."}, // E_QOR_ARCHIVE_SERVER_NOT_FOUND
    {0x80040240u, 30071, L"The value is empty."}, // E_QOR_NULL_VALUE
    {0x80040241u, 30072, L"The id is not valid."}, // E_QOR_INVALID_ID
    {0x80040243u, 2, L"Login failed because of an invalid user name or password."}, // E_QOR_ARCHIVE_LOGIN_FAILED
    {0x80040244u, 30074, L"The variable is used in a column."}, // E_QOR_VARIABLE_USED_IN_COLUMN
    {0x80040245u, 30075, L"A component of an add-in is missing."}, // E_QOR_MISSING_PLUGIN_COMPONENT
    {0x80040246u, 30076, L"You must be a power user to perform this action."}, // E_QOR_NOT_POWER_USER
    {0x80040247u, 30077, L"No revision generator is defined."}, // E_QOR_NO_REVISION_GENERATOR
    {0x80040249u, 30078, L"The vault must be upgraded."}, // E_QOR_NEED_MIGRATING
    {0x8004024Au, 30079, L"The workflow has files."}, // E_QOR_WF_HAS_FILES
    {0x8004024Bu, 30080, L"A search favorite with this name already exists."}, // E_QOR_DUPLICATE_SEARCH_FAVORITE_NAME
    {0x8004024Cu, 30081, L"The view information is missing."}, // E_QOR_MISSING_VIEW_INFO
    {0x8004024Du, 30082, L"An error occurred in the vault."},
    {0x8004024Eu, 30083, L"Login is locked."}, // E_QOR_LOGIN_LOCK
    {0x8004024Fu, 30084, L"The search procedure is missing."}, // E_QOR_MISSING_SEARCH_PROC
    {0x80040250u, 30085, L"The revision generator is in use."}, // E_QOR_REVGENERATOR_IN_USE
    {0x80040251u, 30086, L"The revision has no version."}, // E_QOR_REVISION_NO_VERSION
    {0x80040252u, 30087, L"The variable could not be found."}, // E_QOR_VARIABLE_NOT_FOUND
    {0x80040253u, 30088, L"The revision has changed."}, // E_QOR_REVISION_CHANGED
    {0x80040254u, 30089, L"No security package was found."}, // E_QOR_NO_SECPKG_FOUND
    {0x80040255u, 30090, L"The revision number is in use."}, // E_QOR_REVNUMBER_IN_USE
    {0x80040256u, 30091, L"The serial number name is not valid."}, // E_QOR_INVALID_SERIAL_NUMBER_NAME
    {0x80040257u, 30092, L"Some files were checked out."}, // E_QOR_FILES_WERE_LOCKED
    {0x80040258u, 30093, L"The template is in use."}, // E_QOR_DOCTYPE_IN_USE
    {0x80040259u, 30094, L"The template already exists."}, // E_QOR_DOCTYPE_EXISTS
    {0x8004025Au, 30095, L"The template id is missing."}, // E_QOR_MISSING_PTID
    {0x8004025Cu, 30096, L"No template is defined."}, // E_QOR_NO_DOCTYPE
    {0x8004025Du, 30097, L"No workflow is defined."}, // E_QOR_NO_WORKFLOW
    {0x8004025Eu, 30098, L"The revision generator already exists."}, // E_QOR_REVGEN_EXISTS
    {0x8004025Fu, 30099, L"The revision number already exists."}, // E_QOR_REVNUM_EXISTS
    {0x80040260u, 30100, L"The workflow id is not valid."}, // E_QOR_INVALID_WORKFLOW_ID
    {0x80040261u, 30101, L"The workflow transition id is not valid."}, // E_QOR_INVALID_WORKFLOW_TRANSITION_ID
    {0x80040262u, 30102, L"The workflow state id is not valid."}, // E_QOR_INVALID_WORKFLOW_STATE_ID
    {0x80040263u, 30103, L"The category id is not valid."}, // E_QOR_INVALID_CATEGORY_ID
    {0x80040264u, 30104, L"The file id is not valid."}, // E_QOR_INVALID_FILE_ID
    {0x80040265u, 30105, L"The user is blocked."}, // E_QOR_USER_BLOCKED
    {0x80040266u, 30106, L"Errors occurred while checking out."}, // E_QOR_LOCK_ERRORS
    {0x80040267u, 30107, L"The link to the database failed."}, // E_QOR_DATABASE_LINK_FAILURE
    {0x80040268u, 30108, L"A group with this name already exists."}, // E_QOR_DUPLICATE_GROUP_NAME
    {0x8004026Cu, 30109, L"A reference points outside the vault."}, // E_QOR_XREF_OUTSIDE_VAULT
    {0x8004026Du, 30110, L"The file has been deleted."}, // E_QOR_FILE_DELETED
    {0x8004026Eu, 30111, L"A parameter of the URL is missing."}, // E_QOR_MISSING_URL_PARAM
    {0x8004026Fu, 30112, L"An error occurred in the vault."},
    {0x80040270u, 30113, L"The program version does not match the vault's version."}, // E_QOR_PROGRAM_VERSION_MISMATCH
    {0x80040271u, 30114, L"The path is too long."}, // E_QOR_PATH_TOO_LONG
    {0x80040272u, 30115, L"A Velmar module is missing."}, // E_QOR_MISSING_VELMAR_MODULE
    {0x80040273u, 30116, L"The file was skipped."}, // E_QOR_SKIP_FILE
    {0x80040274u, 30117, L"The transition is not valid in the web client."}, // E_QOR_INVALID_TRANSITION_WEB
    {0x80040275u, 30118, L"The cold storage schema could not be found."}, // E_QOR_COLD_STORAGE_SCHEMA_NOT_FOUND
    {0x80040276u, 30119, L"No cold storage operation is active."}, // E_QOR_NO_ACTIVE_COLDSTORAGE_OPERATION
    {0x80040277u, 30120, L"The cold storage schema already exists."}, // E_QOR_COLD_STORE_SCHEMA_EXISTS
    {0x80040278u, 30121, L"The file is in cold storage."}, // E_QOR_FILE_IN_COLDSTORAGE
    {0x80040279u, 30122, L"The file cannot be rolled back past a version in cold storage."}, // E_QOR_ROLLBACK_PAST_COLDSTORED
    {0x8004027Au, 30123, L"The clipboard could not be opened."}, // E_QOR_COULD_NOT_OPEN_CLIPBOARD
    {0x8004027Bu, 30124, L"The reference already exists."}, // E_QOR_REFERENCE_EXISTS
    {0x8004027Eu, 30127, L"The data card could not be found."}, // E_QOR_CARD_NOT_FOUND
    {0x8004027Fu, 30128, L"The indexing service is not started."}, // E_QOR_INDEXER_NOT_STARTED
    {0x80040280u, 30129, L"You have been logged out automatically."}, // E_QOR_AUTO_LOGGED_OUT
    {0x80040281u, 30130, L"The file is already open."}, // E_QOR_FILE_ALREADY_OPEN
    {0x80040282u, 30131, L"The file is not open."}, // E_QOR_FILE_NOT_OPEN
    {0x80040283u, 30132, L"The SQL Server login does not have sufficient permissions."}, // E_QOR_INSUFFICIENT_SQL_PERMISSION
    {0x80040284u, 30133, L"The add-in conflicts with another add-in."}, // E_QOR_ADDIN_LOADCONFLICT
    {0x80040285u, 30134, L"The local file could not be found."}, // E_QOR_LOCAL_FILE_NOT_FOUND
    {0x80040286u, 30135, L"The file name is not unique in the vault."}, // E_QOR_FILE_NAME_NOT_GLOBALLY_UNIQUE
    {0x80040287u, 30136, L"The user name is not valid."}, // E_QOR_INVALID_USER_NAME
    {0x80040288u, 30137, L"The user name is not unique."}, // E_QOR_USER_NAME_NOT_UNIQUE
    {0x80040289u, 30138, L"Not all users could be validated."}, // E_QOR_ALL_USERS_NOT_VALIDATED
    {0x8004028Au, 30139, L"A user with this name already exists."}, // E_QOR_USER_NAME_ALREADY_EXISTS
    {0x8004028Bu, 30140, L"The full name is not valid."}, // E_QOR_INVALID_COMPLETE_NAME
    {0x8004028Cu, 30141, L"The e-mail address is not valid."}, // E_QOR_INVALID_EMAIL
    {0x8004028Du, 30142, L"The initials are not valid."}, // E_QOR_INVALID_INITIALS
    {0x8004028Eu, 30143, L"The user data is not valid."}, // E_QOR_INVALID_USER_DATA
    {0x8004028Fu, 30144, L"The password is not valid."}, // E_QOR_INVALID_PASSWORD
    {0x80040290u, 30145, L"The column set could not be found."}, // E_QOR_COLUMN_VIEW_NOT_FOUND
    {0x80040291u, 30146, L"The column set is not valid."}, // E_QOR_INVALID_COLUMN_VIEW
    {0x80040292u, 30147, L"An error occurred in the vault."},
    {0x80040293u, 30148, L"An error occurred in the vault."},
    {0x80040294u, 30149, L"An error occurred in the vault."},
    {0x80040295u, 30150, L"An error occurred in the vault."},
    {0x80040296u, 30151, L"An error occurred in the vault."},
    {0x80040297u, 30152, L"An error occurred in the vault."},
    {0x80040298u, 30153, L"An error occurred in the vault."},
    {0x80040299u, 30154, L"An error occurred in the vault."},
    {0x8004029Au, 30155, L"The name of the revision number generator is not valid."}, // E_QOR_INVALID_REVISION_NUMBER_GENERATOR_NAME
    {0x8004029Bu, 30156, L"The name of the revision number component is not valid."}, // E_QOR_INVALID_REVISION_NUMBER_COMPONENT_NAME
    {0x8004029Cu, 30157, L"A folder cannot be moved into one of its own subfolders."}, // E_QOR_CANT_MOVE_FOLDER_TO_SUBFOLDER
    {0x8004029Eu, 30158, L"The import batch does not exist."}, // E_QOR_ERPMGR_IMPORTBATCH_DOES_NOT_EXIST
    {0x8004029Fu, 30159, L"An import script with this name already exists."}, // E_QOR_ERPMGR_IMPORTSCRIPT_NAME_ALREADY_EXISTS
    {0x800402A0u, 30160, L"The date format is not valid."}, // E_QOR_ERPMGR_INVALID_DATE_FORMAT
    {0x800402A1u, 30161, L"The file name is not valid."}, // E_QOR_ERPMGR_INVALID_FILENAME
    {0x800402A2u, 30162, L"The item could not be found."}, // E_QOR_ERPMGR_ITEM_NOT_FOUND
    {0x800402A3u, 30163, L"The value is too long."}, // E_QOR_ERPMGR_VALUE_TOO_LONG
    {0x800402A4u, 30164, L"The variable alias set already exists."}, // E_QOR_ERPMGR_VARALIASSET_ALREADY_EXISTS
    {0x800402A5u, 30165, L"The variable alias set does not exist."}, // E_QOR_ERPMGR_VARALIASSET_DOES_NOT_EXIST
    {0x800402A6u, 30166, L"The variable does not exist."}, // E_QOR_ERPMGR_VARIABLE_DOES_NOT_EXIST
    {0x800402A7u, 30167, L"The variable name is not unique."}, // E_QOR_ERPMGR_VARIABLENAME_NOT_UNIQUE
    {0x800402A8u, 30168, L"The export script could not be found."}, // E_QOR_ERPMGR_EXPORT_SCRIPT_NOT_FOUND
    {0x800402A9u, 30169, L"The bill of materials could not be found."}, // E_QOR_BOM_NOT_FOUND
    {0x800402AAu, 30170, L"The variable is used in an export script."}, // E_QOR_VARIABLE_USED_IN_EXPORT_SCRIPT
    {0x800402ABu, 30171, L"The bill of materials is used in an export script."}, // E_QOR_BOM_USED_IN_EXPORT_SCRIPT
    {0x800402ACu, 30172, L"The alias is used in an export script."}, // E_QOR_ALIAS_USED_IN_EXPORT_SCRIPT
    {0x800402ADu, 30173, L"The alias is used in an import script."}, // E_QOR_ALIAS_USED_IN_IMPORT_SCRIPT
    {0x800402AEu, 30174, L"A serial number with this name already exists."}, // E_QOR_SERIAL_NUMBER_NAME_ALREADY_EXISTS
    {0x800402AFu, 30175, L"The add-in does not support multiple threads."}, // E_QOR_ADDIN_NOT_MULTITHREADED
    {0x800402B0u, 30176, L"The file is checked out in another folder."}, // E_QOR_LOCKED_IN_OTHER_FOLDER
    {0x800402B1u, 30177, L"The parent file is checked out elsewhere."}, // E_QOR_PARENT_LOCKED_ELSEWHERE
    {0x800402B2u, 30178, L"The serial number type is obsolete."}, // E_QOR_SN_TYPE_OBSOLETE
    {0x800402B3u, 30179, L"The file has not been rebuilt."}, // E_QOR_FILE_NOT_REGENERATED
    {0x800402B4u, 30180, L"The target item is not valid."}, // E_ITEM_INVALID_TARGET
    {0x800402B5u, 30181, L"The source item is not valid."}, // E_ITEM_INVALID_SOURCE
    {0x800402B6u, 30182, L"The item has too many dynamic links."}, // E_ITEM_MANY_DYN_LINKS
    {0x800402B7u, 30183, L"The link type is not valid."}, // E_ITEM_INVALID_LINK_TYPE
    {0x800402B8u, 30184, L"The link operation is not valid."}, // E_ITEM_INVALID_LINK_OPERATION
    {0x800402B9u, 30185, L"The link already exists."}, // E_ITEM_LINK_DUPLICATED
    {0x800402BAu, 30186, L"The item cannot be copied."}, // E_ITEM_CANNOT_COPY_ITEM
    {0x800402BBu, 30187, L"The item type is not valid."}, // E_ITEM_INVALID_ITEM_TYPE
    {0x800402BCu, 30188, L"No item number generator is defined."}, // E_ITEM_NO_ITEM_GEN_DEFINED
    {0x800402BDu, 30189, L"The object is not valid."}, // E_ITEM_INVALID_OBJECT
    {0x800402BEu, 30190, L"The item is up to date."}, // E_ITEM_UP_TO_DATE
    {0x800402BFu, 30191, L"No preview is available."}, // E_QOR_PREVIEW_NOT_AVAILABLE
    {0x800402C0u, 30192, L"The serial number is used as an item number generator."}, // E_QOR_SERNO_USED_AS_ITEM_GEN
    {0x800402C2u, 30193, L"The vault name is not valid."}, // E_QOR_INVALID_VAULT_NAME
    {0x800402C3u, 30194, L"The database name is not valid."}, // E_QOR_INVALID_DATABASE_NAME
    {0x800402C4u, 30195, L"The login to SQL Server failed."}, // E_QOR_SQLSERVER_LOGIN_FAILED
    {0x800402C5u, 30196, L"The date format code is not valid."}, // E_QOR_INVALID_DATE_FORMAT_CODE
    {0x800402C6u, 30197, L"Could not connect to SQL Server."}, // E_QOR_SQLSERVER_CANNOT_CONNECT
    {0x800402C7u, 30198, L"The root folder of the archive does not exist."}, // E_QOR_ARCHIVE_ROOT_FOLDER_DOES_NOT_EXIST
    {0x800402C8u, 30199, L"The item cannot be moved because it is referenced from outside."}, // E_ITEM_ILLEGAL_MOVE_REFERENCED_BY_EXTERNAL
    {0x800402C9u, 30200, L"The item cannot be renamed because it is referenced from outside."}, // E_ITEM_ILLEGAL_RENAME_REFERENCED_BY_EXTERNAL
    {0x800402CAu, 30201, L"The references of the item are cyclic."}, // E_ITEM_CYCLIC_REFERENCE
    {0x800402CBu, 30202, L"The tasks could not be launched."}, // E_QOR_COULD_NOT_LAUNCH_TASKS
    {0x800402CCu, 30203, L"The file is not a COM library."}, // E_QOR_NOT_A_COM_DLL
    {0x800402CDu, 30204, L"The file is not an add-in library."}, // E_QOR_NOT_AN_ADDIN_DLL
    {0x800402CEu, 30205, L"The class id of the add-in is already in use."}, // E_QOR_ADDIN_CLSID_ALREADY_USED
    {0x800402CFu, 30206, L"The add-in could not be found."}, // E_QOR_ADDIN_NOT_FOUND
    {0x800402D0u, 30207, L"The database already exists."}, // E_QOR_DATABASE_ALREADY_EXISTS
    {0x800402D1u, 30208, L"The name of the add-in is already in use."}, // E_QOR_ADDIN_NAME_ALREADY_USED
    {0x800402D4u, 30210, L"The group could not be found."}, // E_QOR_GROUP_NOT_FOUND
    {0x800402D5u, 30211, L"The local view of the vault is missing."}, // E_QOR_MISSING_LOCAL_VIEW
    {0x800402D6u, 30212, L"The file of the add-in could not be found."}, // E_QOR_ADDIN_FILE_NOT_FOUND
    {0x800402D7u, 30213, L"The add-in is not a COM library."}, // E_QOR_ADDIN_NOT_COM_DLL
    {0x800402D8u, 30214, L"The add-in cannot access the Windows Registry."}, // E_QOR_ADDIN_CANT_ACCESS_REGISTRY
    {0x800402D9u, 30215, L"The .NET registration module is missing."}, // E_QOR_DOTNET_REGISTRATION_MODULE_MISSING
    {0x800402DAu, 30216, L"The class id of the add-in could not be found."}, // E_QOR_ADDIN_CLSID_NOT_FOUND
    {0x800402DBu, 30217, L"The add-in could not be loaded because of a conflict."}, // E_QOR_ADDIN_LOAD_CONFLICT
    {0x800402DCu, 30218, L"The add-in does not support this operating system."}, // E_QOR_ADDIN_UNSUPPORTED_OS
    {0x800402DDu, 30219, L"An add-in on a network path is not supported."}, // E_QOR_UNC_PATH_ADDIN_NOT_SUPPORTED
    {0x800402DEu, 285, L"Item has to be checked out to perform this operation."}, // E_ITEM_NOT_LOCKED
    {0x800402DFu, 30221, L"The item is checked out elsewhere."}, // E_ITEM_LOCKED_ELSEWHERE
    {0x800402E0u, 285, L"The object does not reference to the latest version."}, // E_QOR_NOT_LATEST_VERSION
    {0x800402E1u, 30223, L"The card list has no name."}, // E_QOR_CARDLIST_HAS_NO_NAME
    {0x800402E3u, 30224, L"The picture is too big."}, // E_QOR_PICTURE_TOO_BIG
    {0x800402E4u, 30225, L"You don't have permission to move the file."}, // E_QOR_MOVE_FILE_PERMISSION_DENIED
    {0x800402EAu, 30226, L"The bill of materials is not valid."}, // E_QOR_INVALID_BOM
    {0x800402EBu, 30227, L"The variable is used in a workflow state."}, // E_QOR_VARIABLE_USED_IN_WORKFLOW_STATE
    {0x800402F6u, 30228, L"An error occurred in the vault."},
    {0x800402F7u, 30229, L"Errors occurred during the rollback."}, // E_QOR_ROLLBACK_ERRORS
    {0x800402FAu, 30230, L"The file belongs to a stockroom folder but is located elsewhere."}, // E_QOR_STOCKRY_FILE_LOCATED_IN_NONSTOCKRY_FOLDER
    {0x80040400u, 30231, L"The Archive Server could not find the file."}, // E_FVC_FILE_NOT_FOUND
    {0x80040401u, 30232, L"The disk of the archive is full."}, // E_FVC_ARCHIVE_DISK_FULL
    {0x80040403u, 30233, L"The Archive Server did not answer in time."}, // E_FVC_TIMEOUT
    {0x80040404u, 30234, L"The Archive Server could not open a temporary file."}, // E_FVC_CANT_OPEN_TEMPFILE
    {0x80040405u, 30235, L"The Archive Server cannot perform this operation."}, // E_FVC_INVALID_OPERATION
    {0x80040406u, 30236, L"The Archive Server reached the end of the file."}, // E_FVC_END_OF_FILE
    {0x80040407u, 30237, L"An input/output error occurred on the Archive Server."}, // E_FVC_IO_ERROR
    {0x80040408u, 30238, L"The archive already exists."}, // E_FVC_ARCHIVE_EXISTS
    {0x8004040Au, 30239, L"The version of the archive file does not match."}, // E_FVC_REVISION_MISMATCH
    {0x8004040Bu, 30240, L"The local file could not be opened."}, // E_FVC_CANT_OPEN_LOCAL_FILE
    {0x8004040Cu, 30241, L"The archive could not be opened."}, // E_FVC_CANT_OPEN_ARCHIVE
    {0x8004040Du, 30242, L"You don't have the rights to access the archive."}, // E_FVC_ARCHIVE_NO_RIGHTS
    {0x8004040Eu, 30243, L"The archive is locked."}, // E_FVC_ARCHIVE_IS_LOCKED
    {0x8004040Fu, 30244, L"The archive could not be locked."}, // E_FVC_CANT_LOCK_ARCHIVE
    {0x80040410u, 30245, L"There are too many files."}, // E_FVC_TOO_MANY_FILES
    {0x80040411u, 30246, L"The Archive Server is in the wrong mode for this operation."}, // E_FVC_WRONG_MODE
    {0x80040412u, 90, L"The Archive Server could not open the Windows Registry."}, // E_FVC_CANT_OPEN_REGISTRY
    {0x80040413u, 30248, L"The Archive Server could not read the Windows Registry."}, // E_FVC_CANT_READ_REGISTRY
    {0x80040414u, 30249, L"The Archive Server could not close the Windows Registry."}, // E_FVC_CANT_CLOSE_REGISTRY
    {0x80040415u, 30250, L"Archive Server connection failure. Cannot create a socket."}, // E_FVC_SOCKET_CANT_CREATE
    {0x80040416u, 30251, L"Archive Server connection failure. Cannot bind the socket."}, // E_FVC_SOCKET_CANT_BIND
    {0x80040417u, 30252, L"Archive Server connection failure. Cannot listen on the socket."}, // E_FVC_SOCKET_CANT_LISTEN
    {0x80040418u, 30253, L"Archive Server connection failure. Cannot accept the connection."}, // E_FVC_SOCKET_CANT_ACCEPT
    {0x80040419u, 30254, L"Archive Server connection failure. Cannot close the socket."}, // E_FVC_SOCKET_CANT_CLOSE
    {0x8004041Au, 30255, L"Could not connect to the Archive Server."}, // E_FVC_SOCKET_CANT_CONNECT
    {0x8004041Bu, 30256, L"Archive Server connection failure. Sending timed out."}, // E_FVC_SOCKET_SEND_TIMEOUT
    {0x8004041Cu, 30257, L"Archive Server connection failure. Cannot send data."}, // E_FVC_SOCKET_CANT_SEND
    {0x8004041Du, 30258, L"Archive Server connection failure. Receiving timed out."}, // E_FVC_SOCKET_RECEIVE_TIMEOUT
    {0x8004041Eu, 30259, L"Archive Server connection failure. Cannot receive data."}, // E_FVC_SOCKET_CANT_RECEIVE
    {0x8004041Fu, 103, L"Archive Server connection failure. Cannot get socket information."}, // E_FVC_SOCKET_CANT_GET_PEERNAME
    {0x80040420u, 103, L"Archive Server connection failure. Cannot get socket information."}, // E_FVC_SOCKET_CANT_GET_SOCKET_NAME
    {0x80040421u, 141, L"The host could not be found on the network. Ensure that the name or IP address is correct and try again."}, // E_FVC_SOCKET_CANT_GET_HOSTBYNAME
    {0x80040422u, 141, L"The host could not be found on the network. Ensure that the name or IP address is correct and try again."}, // E_FVC_SOCKET_CANT_GET_HOSTBYADDRESS
    {0x80040423u, 30264, L"An unknown error occurred on the Archive Server."}, // E_FVC_UNKNOWN_ERROR
    {0x80040424u, 30265, L"The Archive Server is shutting down."}, // E_FVC_SERVER_SHUTTING_DOWN
    {0x80040425u, 90, L"The Archive Server could not open the Windows Registry."}, // E_FVC_CANT_WRITE_TO_REGISTRY
    {0x80040426u, 30267, L"The Archive Server is busy. Please wait and try again."}, // E_FVC_WAIT
    {0x80040427u, 30268, L"The parent folder does not exist."}, // E_FVC_NO_PARENT_FOLDER
    {0x80040428u, 30269, L"The Archive Server could not create the folder."}, // E_FVC_CANT_CREATE_DIR
    {0x80040429u, 30270, L"The vault already exists."}, // E_FVC_VAULT_EXISTS
    {0x8004042Au, 30271, L"The folder still contains folders."}, // E_FVC_DIRS_LEFT
    {0x8004042Bu, 30272, L"Could not connect to the remote Archive Server."}, // E_FVC_REMOTE_CANT_CONNECT
    {0x8004042Cu, 30273, L"The remote Archive Server is not a valid default."}, // E_FVC_REMOTE_NOT_VALID_DEFAULT
    {0x8004042Du, 30274, L"The root folder cannot be deleted."}, // E_FVC_CANT_DELETE_ROOT_FOLDER
    {0x8004042Eu, 30275, L"The version of SQL-DMO is not supported."}, // E_FVC_SQLDMO_BAD_VERSION
    {0x8004042Fu, 30276, L"SQL-DMO is not installed."}, // E_FVC_SQLDMO_NOT_INSTALLED
    {0x80040430u, 30277, L"An SQL-DMO error occurred."}, // E_FVC_SQLDMO_ERROR
    {0x80040431u, 30278, L"The root folder could not be created."}, // E_FVC_CANT_CREATE_ROOT_FOLDER
    {0x800404C5u, 30279, L"The computer is not a member of the domain."}, // E_FVC_NOT_DOMAIN_MEMBER
    {0x800404C6u, 30280, L"The revision control data could not be read."}, // E_FVC_RCERAW_PARSE
    {0x800404C7u, 30281, L"The archive could not be unlocked."}, // E_FVC_CANT_UNLOCK_ARCHIVE
    {0x800404C8u, 30282, L"The Archive Server could not be found."}, // E_FVC_CANT_FIND_ARCHIVE_SERVER
    {0x800404C9u, 30283, L"The archive could not be replicated."}, // E_FVC_COULD_NOT_REPLICATE
    {0x800404CAu, 30284, L"The computer name could not be read."}, // E_FVC_CANT_GET_COMPUTER_NAME
    {0x800404CBu, 30285, L"The schedule could not be read."}, // E_FVC_SCHEDULE_PARSE_ERROR
    {0x800404CCu, 30286, L"The connection to the Archive Server was closed."}, // E_FVC_SOCKET_CLOSED
    {0x800404CDu, 30287, L"The vault does not exist."}, // E_FVC_VAULT_DOESNT_EXIST
    {0x800404CEu, 30288, L"The login type is not valid."}, // E_FVC_BAD_LOGIN_TYPE
    {0x800404CFu, 30289, L"The SQL Server account is not valid."}, // E_FVC_BAD_SQL_ACCOUNT
    {0x800404D0u, 30290, L"The user account is not valid."}, // E_FVC_BAD_USER_ACCOUNT
    {0x800404D1u, 30291, L"No cold storage handler is installed."}, // E_FVC_NO_COLDSTORAGE_HANDLER
    {0x800404D2u, 30292, L"The replicated SQL Server information is wrong."}, // E_FVC_WRONG_REPLICATED_SQL_INFORMATION
    {0x800404D3u, 30293, L"The Archive Server has disconnected."}, // E_FVC_SERVER_DISCONNECTED
    {0x800404D4u, 30294, L"The vault version is too old."}, // E_FVC_VAULT_VERSION_TOO_OLD
    {0x800404D5u, 30295, L"The file could not be found in cold storage."}, // E_FVC_CS_FILE_NOT_FOUND
    {0x8007000Eu, 33, L"Not enough memory to complete the operation."}, // E_OUTOFMEMORY
    {0x80070057u, 34, L"An invalid argument was given to the method."}, // E_INVALIDARG
};

} // namespace

const VaultErrorEntry* FindVaultErrorEntry(HRESULT code)
{
    auto found = std::find_if(std::begin(Entries), std::end(Entries),
                              [code](const VaultErrorEntry& entry) { return entry.code == static_cast<DWORD>(code); });
    return found == std::end(Entries) ? nullptr : found;
}

