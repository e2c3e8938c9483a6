// What the executable carries: its icon, manifest and version block, read back from the
// file of this test program, which is linked with the runner's resources; and which DLLs
// it makes the loader find for it.
#include "platform/windows/version_block.h"
#include "windows/resource.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace tavelko::win32 {

// GoogleTest finds PrintTo through the namespace of the argument's type, and that lookup does not
// enter an unnamed namespace, so both overloads stand before it.
void PrintTo(const VersionBlock::Version& v, std::ostream* os) {
    *os << v.parts[0] << '.' << v.parts[1] << '.' << v.parts[2] << '.' << v.parts[3];
}
// The language is printed in hex and the code page in decimal, as in 409/1252; switching back to
// decimal also keeps hex from leaking into later output.
void PrintTo(const VersionBlock::Translation& t, std::ostream* os) {
    *os << std::hex << t.language << '/' << std::dec << t.codePage;
}

namespace {

// The executable's file opened for its resources alone, as Explorer and the loader read them.
class ExecutableFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Opens the running program's own file as data: no code in it runs and its imports are not
        // resolved, so this handle serves for resource lookups and nothing else.
        file =
            LoadLibraryExW(programPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(file, nullptr);
    }
    void TearDown() override {
        // TearDown also runs after a failed SetUp, when there is no handle to free.
        if (file) FreeLibrary(file);
    }

    // Returns a copy of the raw bytes, or an empty string when the resource is missing, so callers
    // check the size before they read. The length comes from the resource itself, since binary
    // data may contain zero bytes.
    std::string resource(const wchar_t* type, const wchar_t* name) const {
        HRSRC found = FindResourceW(file, name, type);
        if (!found) return {};
        HGLOBAL loaded = LoadResource(file, found);
        const auto* bytes = static_cast<const char*>(LockResource(loaded));
        return bytes ? std::string(bytes, SizeofResource(file, found)) : std::string();
    }

    HMODULE file = nullptr;
};

TEST_F(ExecutableFileTest, TheManifestRunsAsTheInvokerPerMonitorDpiAwareOnWindows10AndLater) {
    const std::string manifest = resource(RT_MANIFEST, MAKEINTRESOURCEW(1));
    ASSERT_FALSE(manifest.empty());
    // The parts are searched for as plain text, so a change of quotes or spacing in the manifest
    // fails here even if its meaning stays the same.
    for (const char* part : {"level=\"asInvoker\"", "uiAccess=\"false\"",
                             "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">"
                             "PerMonitorV2</dpiAwareness>",
                             "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"}) {
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
    }
}

#pragma pack(push, 2)
// These mirror the stored layout byte for byte. Packed to 2, an entry takes 14 bytes; with default
// alignment it would be padded to 16 and every entry after the first would be read from the wrong
// place. Four images give 6 + 4 * 14 = 62 bytes.
struct IconGroupHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
struct IconGroupEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST_F(ExecutableFileTest, TheIconGroupHolds16To256PixelImagesIn32BitColour) {
    const std::string group = resource(RT_GROUP_ICON, MAKEINTRESOURCEW(IDI_APP_ICON));
    ASSERT_GE(group.size(), sizeof(IconGroupHeader));
    const auto* header = reinterpret_cast<const IconGroupHeader*>(group.data());
    // Ties the count in the header to the real size, which keeps the loop below inside the data.
    ASSERT_EQ(group.size(), sizeof(IconGroupHeader) + header->count * sizeof(IconGroupEntry));
    const auto* entries = reinterpret_cast<const IconGroupEntry*>(group.data() + sizeof(IconGroupHeader));
    std::set<int> sizes;
    for (int i = 0; i < header->count; ++i) {
        sizes.insert(entries[i].width == 0 ? 256 : entries[i].width);  // 0 stands for 256
        // Holds for the largest image too, as both its bytes are 0.
        EXPECT_EQ(entries[i].width, entries[i].height);
        EXPECT_EQ(entries[i].bitCount, 32);
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 32, 48, 256}));
    // Goes through the running module rather than the data file and shows that Windows can really
    // make an icon from the group. It is loaded without sharing, so it has to be destroyed here.
    HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_APP_ICON), IMAGE_ICON, 32, 32, 0);
    EXPECT_NE(icon, nullptr);
    if (icon) DestroyIcon(static_cast<HICON>(icon));
}

TEST(ExecutableVersionTest, TheVersionBlockNamesTavelkoInUsEnglishAtVersion0_1_0Build7) {
    const auto block = VersionBlock::ofProgram();
    ASSERT_TRUE(block);
    // Exactly one translation is expected; a second language in the block would fail this.
    EXPECT_EQ(block->translations(), (std::vector<VersionBlock::Translation>{{0x0409, 1252}}));
    const struct {
        const wchar_t* name;
        const wchar_t* value;
    } texts[] = {
        {L"CompanyName", L"Tavelko"},    {L"FileDescription", L"Tavelko"},      {L"InternalName", L"Tavelko"},
        {L"ProductName", L"Tavelko"},    {L"OriginalFilename", L"Tavelko.exe"}, {L"FileVersion", L"0.1.0+7"},
        {L"ProductVersion", L"0.1.0+7"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(block->text(t.name), std::wstring(t.value)) << std::string(t.name, t.name + wcslen(t.name));
    // The build number after the plus sign in the text, 0.1.0+7, is the fourth part of the numeric
    // version, so both forms have to change together.
    EXPECT_EQ(block->fileVersion(), (VersionBlock::Version{{0, 1, 0, 7}}));
    EXPECT_EQ(block->productVersion(), (VersionBlock::Version{{0, 1, 0, 7}}));
    EXPECT_EQ(block->text(L"NoSuchText"), std::nullopt);
}

// The DLL names in this program's import table, in lower case.
std::vector<std::string> importedDlls() {
    // A module handle is the address where the image is mapped, so the relative addresses in its
    // headers can simply be added to it.
    const auto* base = reinterpret_cast<const BYTE*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    std::vector<std::string> names;
    if (directory.VirtualAddress == 0) return names;
    // The table has no count; a descriptor whose fields are zero marks its end.
    for (const auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         entry->Name != 0; ++entry) {
        std::string name(reinterpret_cast<const char*>(base + entry->Name));
        // Import tables keep whatever case the linker was given, while the test compares
        // lower-case names. The unsigned parameter matters because tolower is undefined for
        // negative values.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        names.push_back(name);
    }
    return names;
}

TEST(ExecutableImportsTest, SystemDllsOutsideTheLoadersKnownOnesAreLoadedFromTheSystemFolderNotLinked) {
    // A linked DLL is looked for beside the executable first, where anyone may put one.
    const auto imports = importedDlls();
    // With an empty list every count below would be 0 and the test would pass without having
    // looked at anything.
    ASSERT_FALSE(imports.empty());
    for (const char* dll : {"version.dll", "crypt32.dll", "dwmapi.dll", "shcore.dll", "uxtheme.dll"}) {
        EXPECT_EQ(std::count(imports.begin(), imports.end(), dll), 0) << dll;
    }
}

}  // namespace
}  // namespace tavelko::win32
