#pragma once
// Small archives written at test time with libarchive: zip for files, folders and
// symbolic links, tar (pax) where a hard link is needed.

#include <QByteArray>
#include <QList>
#include <QString>

#include <archive.h>
#include <archive_entry.h>

namespace TestArchives {

enum class Kind { File, Folder, SymLink, HardLink };

struct Entry {
    QByteArray name;
    QByteArray data; // the contents of a file; the target of a link
    Kind kind = Kind::File;
};

// Writes the entries into an archive file; false on any libarchive failure.
inline bool write(const QString& path, const QList<Entry>& entries, bool tar = false)
{
    archive* out = archive_write_new();
    bool ok = (tar ? archive_write_set_format_pax(out) : archive_write_set_format_zip(out)) == ARCHIVE_OK
              && archive_write_open_filename(out, path.toLocal8Bit().constData()) == ARCHIVE_OK;
    for (const Entry& e : entries) {
        if (!ok)
            break;
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.name.constData());
        archive_entry_set_perm(entry, 0644);
        switch (e.kind) {
        case Kind::File:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_size(entry, e.data.size());
            break;
        case Kind::Folder:
            archive_entry_set_filetype(entry, AE_IFDIR);
            break;
        case Kind::SymLink:
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, e.data.constData());
            break;
        case Kind::HardLink:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_hardlink(entry, e.data.constData());
            break;
        }
        ok = archive_write_header(out, entry) >= ARCHIVE_WARN;
        if (ok && e.kind == Kind::File && !e.data.isEmpty())
            ok = archive_write_data(out, e.data.constData(), size_t(e.data.size())) == e.data.size();
        archive_entry_free(entry);
    }
    ok = archive_write_close(out) == ARCHIVE_OK && ok;
    archive_write_free(out);
    return ok;
}

} // namespace TestArchives
