// The file associations: all video types at the first start, the playlist type at every
// start.
#include "mainwindow/associations.h"

#include "language/langstr.h"
#include "mainwindow/backgroundwork.h"
#include "platform/filetypes.h"
#include "platform/services.h"
#include "playback/moviefiles.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QCoreApplication>

namespace {
// The video types of the first start: the media extensions before the sound types.
constexpr int FirstStartVideoTypes = FirstAudioExtension - 1;
// The playlist file type of the program.
const QString PlaylistExtension = QStringLiteral("lzp");
const QString PlaylistTypeName = QStringLiteral("Tavimor playlist (lzp)");
} // namespace

FileAssociations::FileAssociations(CommandContext context)
    : m_context(context)
{
}

void FileAssociations::AssociateAllVideoFiles()
{
    FileTypeRegistry* types = Platform().fileTypes;
    const QString program = QCoreApplication::applicationFilePath();
    QStringList extensions;
    for (int i = 0; i < FirstStartVideoTypes; ++i)
        extensions << QLatin1String(MediaExtensions[size_t(i)]);
    extensions << m_context.settings.Association;
    // The desktop's tools take seconds for many types: the window keeps painting.
    RunWhileWindowsPaint(
        [types, program, extensions] { types->registerTypes(extensions, QStringLiteral("Plik "), program); });
}

void FileAssociations::OfferFileAssociations()
{
    // The saver stores FirstStart as it stands now.
    if (m_context.app.MessageBox(LangStr[LangId::AssociateAllVideoFiles], LangStr[LangId::CaptionQuestion],
                                 MsgBox::YesNo | MsgBox::IconQuestion) == MsgBox::IdYes)
        AssociateAllVideoFiles();
    m_context.settings.FirstStart = false;
}

void FileAssociations::RegisterPlaylistFileType()
{
    FileTypeRegistry* types = Platform().fileTypes;
    const QString program = QCoreApplication::applicationFilePath();
    if (types->isRegistered(PlaylistExtension, program))
        return;
    // The desktop's tools take a while: the window keeps painting.
    RunWhileWindowsPaint([types, program] { types->registerType(PlaylistExtension, PlaylistTypeName, program); });
}
