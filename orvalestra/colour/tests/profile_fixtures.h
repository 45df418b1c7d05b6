// Profile files and index archives made for the catalogue's and the profile pages' tests: profiles by the ICC
// layout with a description and, where asked, the maker's private data and gray data; archives by Python's zipfile.
#pragma once

#include "colour/model/icc_entity.h"
#include "formats/byte_io.h"
#include "formats/ink_data.h"
#include "platform/files.h"
#include "shell/records/program_context.h"
#include "tests/support/support.h"

#include <QProcess>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <optional>

namespace ov::app::test_profiles {

namespace fs = std::filesystem;

struct ProfileRecipe {
    std::string description;
    std::uint32_t device_class = 'prtr';
    std::uint32_t colour_space = 'RGB ';
    /// Ink set and printer type of the maker's data.
    std::optional<std::pair<std::uint32_t, std::uint32_t>> private_data;
    bool gray_data = false;
};

inline Bytes profile_bytes(const ProfileRecipe& recipe)
{
    std::vector<std::pair<std::uint32_t, Bytes>> tags;
    ByteWriter desc(std::endian::big);
    desc.bytes("desc").u32(0).u32(static_cast<std::uint32_t>(recipe.description.size() + 1)).bytes(recipe.description);
    desc.u8(0).u32(0).u32(0).u16(0).u8(0).zeros(67);
    tags.emplace_back('desc', desc.take());
    if (recipe.private_data) {
        const std::uint32_t values[] = {recipe.private_data->first, 0, 0, recipe.private_data->second, 0};
        tags.emplace_back(kQmdtSignature, QmdtWriter().u32s(kQmdtUint32s, values).tag());
    }
    if (recipe.gray_data)
        tags.emplace_back('qmgd', Bytes(16, 1));
    const std::uint32_t table_end = 128 + 4 + 12 * static_cast<std::uint32_t>(tags.size());
    ByteWriter data(std::endian::big);
    ByteWriter table(std::endian::big);
    table.u32(static_cast<std::uint32_t>(tags.size()));
    for (const auto& [signature, bytes] : tags) {
        table.u32(signature).u32(table_end + static_cast<std::uint32_t>(data.size()));
        table.u32(static_cast<std::uint32_t>(bytes.size()));
        data.bytes(bytes).zeros((4 - bytes.size() % 4) % 4);
    }
    ByteWriter out(std::endian::big);
    out.u32(table_end + static_cast<std::uint32_t>(data.size())).u32(0).u32(0x02100000);
    out.u32(recipe.device_class).u32(recipe.colour_space).u32('Lab ').zeros(12).u32('acsp').zeros(128 - 40);
    out.bytes(table.data()).bytes(data.data());
    return out.take();
}

inline fs::path write_profile(const fs::path& file, const ProfileRecipe& recipe)
{
    ensure_folder(file.parent_path());
    const Bytes bytes = profile_bytes(recipe);
    replace_file(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return file;
}

/// One entry of an archive: a file, or with `link` a symbolic link to `content`.
struct ZipEntry {
    std::string name;
    std::string content;
    bool link = false;
};

/// Written by Python's zipfile, so that the archives are what another program makes.
inline void write_zip(const fs::path& archive, const std::vector<ZipEntry>& entries)
{
    QStringList arguments = {"-c", R"(import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    items = sys.argv[2:]
    for i in range(0, len(items), 3):
        name, content, link = items[i], items[i + 1], items[i + 2] == "1"
        info = zipfile.ZipInfo(name)
        info.create_system = 3
        info.external_attr = ((0o120777 if link else 0o100644) << 16)
        z.writestr(info, content)
)",
                             QString::fromStdString(archive.string())};
    for (const ZipEntry& entry : entries)
        arguments << QString::fromStdString(entry.name) << QString::fromStdString(entry.content)
                  << (entry.link ? "1" : "0");
    ASSERT_EQ(QProcess::execute("python3", arguments), 0);
}

/// A data root with a store, a context and a catalogue over private folders; the display has no profile unless a
/// test gives it one.
class CatalogueFixture : public testing::Test {
protected:
    CatalogueFixture()
        : store_({.current = QString::fromStdString((dir_ / "store.ini").string())}), context_{.settings = store_,
                                                                                               .screens = screens_}
    {
        folders_.colour = dir_ / "color";
        folders_.profileIndices = dir_ / "pindices";
        folders_.mediaIndices = dir_ / "mindices";
        folders_.system = {dir_ / "system/one", dir_ / "system/two"};
        folders_.readDisplayProfile = [this] { return display_; };
        ensure_folder(folders_.colour);
        ensure_folder(folders_.profileIndices);
        ensure_folder(folders_.mediaIndices);
    }

    /// The catalogue, gathered.
    CICCEntity& catalogue()
    {
        if (!catalogue_) {
            catalogue_ = std::make_unique<CICCEntity>(context_, folders_);
            catalogue_->SetPrinterTypeSource([this] { return printerType_; });
            context_.profiles = catalogue_.get();
            QSignalSpy gathered(catalogue_.get(), &CICCEntity::SignalProfilesGathered);
            catalogue_->ScanProfiles();
            EXPECT_TRUE(gathered.wait(10000));
        }
        return *catalogue_;
    }

    fs::path colour(const std::string& name, const ProfileRecipe& recipe)
    {
        return write_profile(folders_.colour / name, recipe);
    }

    ov::test::TempDataRoot dir_;
    CGlobalSettings store_;
    CScreenInfo screens_;
    ProgramContext context_;
    ProfileFolders folders_;
    std::optional<Bytes> display_;
    int printerType_ = 62;
    std::unique_ptr<CICCEntity> catalogue_;
};

} // namespace ov::app::test_profiles
