#include "engine/data/Zip.h"

#include <ctime>

#include <zip.h>

#include "engine/base/Handle.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr size_t MaxUnpackedSize = size_t{512} << 20;
constexpr size_t ChunkSize = 1 << 16;

/// An archive that lives in memory; its failures name it.
class MemoryArchive {
public:
    MemoryArchive(std::string_view bytes, int flags, std::string_view name)
        : name(name), source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr))
    {
        zip_error_t error;
        zip_error_init(&error);
        archive.reset(zip_open_from_source(source.get(), flags, &error));
        const std::string cause = zip_error_strerror(&error);
        zip_error_fini(&error);
        if (!archive)
            Fail(cause);
        // The archive has taken over one reference to the source, and `Finish` needs it for longer.
        zip_source_keep(source.get());
    }

    ZipEntries ReadAll()
    {
        ZipEntries entries;
        for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
            const char* path = zip_get_name(archive.get(), index, 0);
            Check(path);
            if (!std::string_view(path).ends_with('/'))
                entries[path] = ReadEntry(index);
        }
        return entries;
    }

    /// `contents` must stay alive until `Finish`.
    void Add(const std::string& path, const std::string& contents)
    {
        Handle<zip_source_t, zip_source_free> data(
            zip_source_buffer(archive.get(), contents.data(), contents.size(), 0));
        const zip_int64_t index = zip_file_add(archive.get(), path.c_str(), data.get(), ZIP_FL_ENC_UTF_8);
        Check(index >= 0);
        std::ignore = data.release();
        // Archives store local time, so a fixed local time gives the same bytes in every zone.
        std::tm stamp{.tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
        Check(zip_file_set_mtime(archive.get(), index, std::mktime(&stamp), 0) == 0);
    }

    std::string Finish()
    {
        Check(zip_close(archive.get()) == 0);
        std::ignore = archive.release();
        if (zip_source_open(source.get()) != 0)
            Fail("it cannot be read back");
        std::string bytes;
        std::array<char, ChunkSize> chunk;
        for (zip_int64_t count; (count = zip_source_read(source.get(), chunk.data(), chunk.size())) > 0;)
            bytes.append(chunk.data(), count);
        zip_source_close(source.get());
        return bytes;
    }

private:
    // Reads to the end, whatever size the entry claims: only there is its checksum verified.
    std::string ReadEntry(zip_int64_t index)
    {
        const Handle<zip_file_t, zip_fclose> file(zip_fopen_index(archive.get(), index, 0));
        Check(file != nullptr);
        std::string contents;
        std::array<char, ChunkSize> chunk;
        while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
            if (count < 0)
                Fail(zip_file_strerror(file.get()));
            if ((unpackedSize += count) > MaxUnpackedSize)
                Fail("it unpacks to too many bytes");
            contents.append(chunk.data(), count);
        }
        return contents;
    }

    void Check(bool succeeded) const
    {
        if (!succeeded)
            Fail(zip_strerror(archive.get()));
    }

    [[noreturn]] void Fail(std::string_view cause) const { throw Error("{}: bad zip archive: {}", name, cause); }

    std::string_view name;
    Handle<zip_source_t, zip_source_free> source;
    Handle<zip_t, zip_discard> archive;
    size_t unpackedSize = 0;
};

} // namespace

ZipEntries ReadZip(std::string_view archive, std::string_view sourceName)
{
    // The library would take no bytes at all for an archive without files.
    if (archive.empty())
        throw Error("{}: bad zip archive: it is empty", sourceName);
    return MemoryArchive(archive, ZIP_RDONLY | ZIP_CHECKCONS, sourceName).ReadAll();
}

std::string WriteZip(const ZipEntries& entries)
{
    // The library writes nothing for an archive without files; its only record is the end marker.
    if (entries.empty())
        return std::string("PK\5\6") + std::string(18, '\0');
    MemoryArchive archive({}, ZIP_TRUNCATE, "new archive");
    for (const auto& [path, contents] : entries)
        archive.Add(path, contents);
    return archive.Finish();
}

} // namespace engine
