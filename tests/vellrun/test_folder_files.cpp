// CollectFolderFiles and GetParentFolderId against the test vault host.
#include <string>
#include <vector>
#include "triggers/FolderFiles.h"
#include "HostTestFixture.h"

namespace {

// Sets up a folder with two files and a sub-folder with one. The deep file is added before the
// others, so the expected order can't come from the order of creation.
class FolderFiles : public HostTestFixture {
protected:
    void SetUp() override
    {
        testhost::VaultModel& model = host.Model();
        top = model.AddFolder(testhost::VaultModel::RootFolderId, L"Top");
        sub = model.AddFolder(top, L"Sub");
        model.AddFile(sub, L"deep.txt", "d");
        model.AddFile(top, L"a.txt", "a");
        model.AddFile(top, L"b.txt", "b");
    }
    // name:parent for every file collected below the top folder; every flag must be false.
    std::vector<std::wstring> Collect()
    {
        CList<CString> names;
        CList<long> ids;
        CList<bool> flags;
        CList<long> parents;
        CollectFolderFiles(vault.Get(), top, names, ids, flags, parents);
        std::vector<std::wstring> files;
        POSITION id = ids.GetHeadPosition();
        POSITION flag = flags.GetHeadPosition();
        POSITION parent = parents.GetHeadPosition();
        // Walks the four parallel lists in step and stops as soon as one of them ends. The checks
        // in here use EXPECT because the function returns a value, and ASSERT only works in
        // functions returning void.
        for (POSITION name = names.GetHeadPosition(); name && id && flag && parent;) {
            const long fileId = ids.GetNext(id);
            EXPECT_FALSE(flags.GetNext(flag));
            // GetAt reads the name without moving on; the GetNext in the next statement advances.
            // Swapping them would compare the id with the following file's name.
            EXPECT_EQ(host.Model().File(fileId).name, names.GetAt(name).GetString());
            files.push_back(std::wstring(names.GetNext(name).GetString()) + L":" +
                            std::to_wstring(parents.GetNext(parent)));
        }
        // Shows a difference in length that the loop would hide by stopping early.
        EXPECT_EQ(names.GetCount(), ids.GetCount());
        return files;
    }

    Microsoft::WRL::ComPtr<IQorVault> vault = host.Vault();
    long top = 0;
    long sub = 0;
};

}  // namespace

TEST_F(FolderFiles, OwnFilesFirstThenEverySubFolder)
{
    const std::wstring t = std::to_wstring(top);
    EXPECT_EQ(Collect(), (std::vector<std::wstring>{L"a.txt:" + t, L"b.txt:" + t, L"deep.txt:" + std::to_wstring(sub)}));
}

TEST_F(FolderFiles, AFailureEndsThatPartOfTheWalk)
{
    const std::wstring t = std::to_wstring(top);
    // Each FailNext is used up by the first matching call, so the walks below don't need to clear
    // it. GetName fails on a.txt, the first file, which also costs b.txt. GetObject fails on the
    // top folder itself, so nothing is collected.
    host.FailNext(L"IQorFolder::GetNextSubFolder", E_FAIL);
    EXPECT_EQ(Collect(), (std::vector<std::wstring>{L"a.txt:" + t, L"b.txt:" + t})) << "the sub-folders are lost";
    host.FailNext(L"IQorFile::GetName", E_FAIL);
    EXPECT_EQ(Collect(), (std::vector<std::wstring>{L"deep.txt:" + std::to_wstring(sub)}))
        << "the first failed file ends the file walk, the sub-folders still follow";
    host.FailNext(L"IQorVault::GetObject", E_FAIL);
    EXPECT_TRUE(Collect().empty());
}

TEST_F(FolderFiles, ParentFolderOfAPath)
{
    // Only the part up to the last backslash is looked up, as a folder. Every failure gives 0, so
    // callers must treat 0 as "no folder".
    const std::wstring path = host.Model().FolderPath(sub) + L"\\deep.txt";
    EXPECT_EQ(GetParentFolderId(vault.Get(), path.c_str()), sub);
    EXPECT_EQ(GetParentFolderId(vault.Get(), L"D:\\Elsewhere\\x.txt"), 0) << "no vault folder";
    EXPECT_EQ(GetParentFolderId(vault.Get(), L"nofolder"), 0) << "no backslash";
    host.FailNext(L"IQorFolder::GetId", E_FAIL);
    EXPECT_EQ(GetParentFolderId(vault.Get(), path.c_str()), 0);
}
