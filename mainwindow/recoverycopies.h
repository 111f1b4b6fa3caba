#pragma once
// Changed subtitles the program keeps when it ends without asking (told to end by a
// signal, at the end of a session that gives no leave to ask, before a power action it runs
// on its own): one copy a run, in a folder of the program's own data folder that the user
// alone may enter, naming the file the text belongs to (or none) and when it was kept. A
// normal quit removes its run's copy; the next start offers every copy left: Yes opens it
// as the changed text of its file, only a deliberate No removes it.

#include "platform/core/textfile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class SubtitleDocument;
class SubtitleEditor;

// What a copy holds: the text and what the document knew of it.
struct KeptText {
    QString file;          // the subtitle file the text belongs to; empty: a text never saved
    QDateTime kept;        // when it was kept
    int format = 0;        // the format code of the text, and of its file as loaded
    int loadedFormat = 0;
    TextFormat fileFormat; // how that file is stored, which its next save keeps
    QStringList lines;

    bool operator==(const KeptText&) const = default;
};

// When the file a kept text belongs to was written after the text was kept (saved by hand
// since, or by the run that kept it before that run was killed): the file's time. None for
// a text without a file, a file gone, or one not written since.
std::optional<QDateTime> FileSavedAfterKept(const KeptText& text);

namespace RecoveryFile {

// A copy's file, written through a temporary file and a rename, its owner's alone (0600):
// "name=value" lines under "[Recovery]" (the file as a file URL, the time, the format codes
// and how the file is stored), then "[Text]" and the text's lines, all in UTF-8, so that
// every character of the text is kept whatever its file's encoding. False with the cause
// when it could not be written.
bool write(const QString& path, const KeptText& text, QString* error = nullptr);
// A copy read back; nothing, with the cause, when the file cannot be read or is no copy:
// also when its header is not one the program writes (a line of it longer than a file URL
// of the longest path, a "File=" that names no file the system could open).
std::optional<KeptText> read(const QString& path, QString* error = nullptr);

} // namespace RecoveryFile

class RecoveryCopies {
public:
    // The copies' names end so.
    static constexpr const char* Extension = ".recovery";

    // folder: where the copies are kept (DefaultFolder() in the program). This run's copy
    // is named there after the time of the run's start and the process.
    explicit RecoveryCopies(QString folder);
    // "recovery" in the program's own data folder.
    static QString DefaultFolder();

    // This run's copy written with the text (again, when it was kept before), the folder
    // made first, both the user's alone, the copy at its own path whatever stands there
    // (never through a link); false, said on the standard error, when it could not be
    // written.
    bool Keep(const KeptText& text);
    // This run's copy removed: the run ends normally, its text settled by the user.
    void Drop();
    // Where this run's copy is (written or not).
    QString OwnPath() const { return m_own; }

    // The copies other runs left, newest first: the files of the user's own (never a link)
    // in the folder; none in a folder that is not the user's own.
    QStringList Left() const;
    // What the user answers to the offer of a copy: open it, remove it, or no answer (left
    // for later, the question closed, or the program told to end meanwhile).
    enum class Answer { Open, Remove, None };
    // The start's offer: first the leftovers of copies whose writing was cut short (a run
    // killed meanwhile) are removed, unless a running copy is writing them; then each copy
    // left, newest first, is given to `ask`. The first one to
    // open is returned and becomes this run's copy, so that it stays until this run ends
    // normally; each one refused is removed. A copy that cannot be read is left as it is
    // (and said on the standard error); after one opened, or no answer, the others wait for
    // the next start.
    std::optional<KeptText> Offer(const std::function<Answer(const KeptText&)>& ask);

    // The document's text, as the run ends without a question: this run's copy holds it
    // when it is changed (and its changes were not given up), else this run has none. False
    // when a copy could not be written.
    bool Update(const SubtitleDocument& document, const SubtitleEditor& editor);
    // Whether the editor's text is to be kept: changed, and not given up.
    bool Wanted(const SubtitleEditor& editor) const;
    // The user did not want the text's changes (No at the session's save question): for
    // the session's end that follows, while the text stays as it is now, it is not kept.
    void GiveUp(const SubtitleEditor& editor);
    // The session went on after the question that gave the text up (it was a checkpoint,
    // or its end was cancelled), or a new save phase begins: the text is kept again as any
    // changed text.
    void SessionWentOn();

private:
    // The folder, made when asked; false, with the cause, when it is not a folder of the
    // user's own that nobody else may enter.
    bool ownFolder(bool make, QString* cause = nullptr) const;

    QString m_folder;
    QString m_own;
    std::optional<int> m_givenUp; // the revision of the text given up for the session's end
};
