// The main window's file associations: all video types at the first start.
#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/backgroundwork.h"
#include "platform/filetypes.h"
#include "platform/services.h"
#include "playback/moviefiles.h"
#include "settings/tappinfo.h"

#include <QCoreApplication>

namespace {
// The video types of the first start: the media extensions before the sound types.
constexpr int FirstStartVideoTypes = FirstAudioExtension - 1;
} // namespace

void TFormTavimor::AssociateAllVideoFiles()
{
    // An extension the registry refuses (no plain name) is left out; nothing is reported.
    FileTypeRegistry* types = Platform().fileTypes;
    const QString program = QCoreApplication::applicationFilePath();
    QStringList extensions;
    for (int i = 0; i < FirstStartVideoTypes; ++i)
        extensions << QLatin1String(MediaExtensions[size_t(i)]);
    extensions << Ini.Association;
    // The desktop's tools take seconds for many types: the window keeps painting.
    RunWhileWindowsPaint(
        [types, program, extensions] { types->registerTypes(extensions, QStringLiteral("Plik "), program); });
}

void TFormTavimor::OfferFileAssociations()
{
    // Asked once: the saver stores FirstStart as it stands now.
    if (AppInfo->MessageBox(LangStr[LangId::AssociateAllVideoFiles], LangStr[LangId::CaptionQuestion],
                            MsgBox::YesNo | MsgBox::IconQuestion) == MsgBox::IdYes)
        AssociateAllVideoFiles();
    Ini.FirstStart = false;
}
