// The send-message command inside action runs: groups first, then users, stopping at the first failure.
#include "commands/CmdSendMsg.h"
#include "CommandRun.h"

namespace {

using Messages = std::vector<std::wstring>;

class SendMessage : public CommandRun {
protected:
    // The subject carries a marker on purpose, so that a test can see whether it is expanded. Both
    // lists keep the order of the arguments, which is the order of sending within each list.
    CmdSendMsg& AddSend(std::initializer_list<const wchar_t*> users, std::initializer_list<const wchar_t*> groups)
    {
        CmdSendMsg& command = Add<CmdSendMsg>();
        command.subject = L"Subject %NameOfSelectedFile%";
        command.message = L"Text";
        for (const wchar_t* user : users)
            command.users.AddTail(user);
        for (const wchar_t* group : groups)
            command.groups.AddTail(group);
        return command;
    }
    CmdSendMsg& Command() { return static_cast<CmdSendMsg&>(*action.commands.GetHead()); }
    // Returns the command's own result instead of that of a run. The data holds just the vault and
    // the action, with no selected file.
    bool Execute()
    {
        ActionData data;
        data.SetVault(host.Vault().Get());
        data.action = &action;
        return Command().Execute(data);
    }
    // The user must already be in the model, since the result of the search is used without a
    // check.
    Messages& Of(const wchar_t* user) { return host.Model().FindUserByName(user)->messages; }
    Messages& OfGroup(const wchar_t* group) { return host.Model().FindGroupByName(group)->messages; }
};

TEST_F(SendMessage, GroupsThenUsersWithTheTextsAsConfigured)
{
    const long ann = host.Model().AddUser(L"Ann");
    host.Model().AddUser(L"Bob");
    // Ann is a member of Design, yet she is expected to hold one message, the one sent to her by
    // name: a group's message is recorded with the group.
    host.Model().AddGroup(L"Design", {ann});
    host.Model().AddGroup(L"Office", {});
    AddSend({L"Bob", L"Ann"}, {L"Office", L"Design"});
    EXPECT_TRUE(Run());
    const Messages one{L"Subject %NameOfSelectedFile%|Text"};
    EXPECT_EQ(OfGroup(L"Office"), one) << "markers are sent unexpanded";
    EXPECT_EQ(OfGroup(L"Design"), one);
    EXPECT_EQ(Of(L"Bob"), one);
    EXPECT_EQ(Of(L"Ann"), one);
    std::vector<std::wstring> order;
    // Looking up a name comes before sending to it, so the sequence of these two calls shows the
    // order of the recipients.
    for (const testhost::HostCall& call : host.Calls())
        if (call.method == L"IQorUserMgr::GetGroup" || call.method == L"IQorUserMgr::GetUser")
            order.push_back(call.args.at(0));
    EXPECT_EQ(order, (std::vector<std::wstring>{L"VT_BSTR:Office", L"VT_BSTR:Design", L"VT_BSTR:Bob", L"VT_BSTR:Ann"}))
        << "groups first, each list in its chosen order";
}

TEST_F(SendMessage, StopsAtTheFirstNameThatCannotBeReached)
{
    host.Model().AddUser(L"Ann");
    host.Model().AddGroup(L"Design", {});
    // Design is reached first, then "Gone" is not found and the command returns false, so Ann's
    // turn never comes.
    AddSend({L"Ann"}, {L"Design", L"Gone"});
    EXPECT_FALSE(Execute());
    EXPECT_EQ(OfGroup(L"Design").size(), 1u);
    EXPECT_TRUE(Of(L"Ann").empty()) << "a missing group stops the sending before any user";
    EXPECT_TRUE(boxes.Shown().empty()) << "nothing is reported";

    // Now both groups exist and the command gets as far as Ann, where the prepared failure makes
    // the send itself fail.
    host.Model().AddGroup(L"Gone", {});
    host.FailNext(L"IQorUser::SendMessage", E_FAIL);
    EXPECT_FALSE(Execute()) << "a failing send";
}

TEST_F(SendMessage, NothingChosenSendsNothing)
{
    AddSend({}, {});
    EXPECT_TRUE(Execute());
    // With both lists empty the command succeeds without a single recorded call to the host.
    EXPECT_TRUE(host.Calls().empty());
}

}  // namespace
