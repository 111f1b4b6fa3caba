// The chapter commands of the main window.
#include "mainwindow/dialogs/formchapters.h"
#include "mainwindow/formtavimor.h"
#include "playback/chapters.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"

namespace {

ChapterPlayer PlayerOf(TFormTavimor& w)
{
    ChapterPlayer player;
    player.position = [&w] { return w.Player ? w.Player->CurrentPosition() : 0.0; };
    player.seek = [&w](double seconds) {
        if (w.Player)
            w.Player->SetCurrentPosition(seconds);
    };
    player.stopSpeech = [&w] { w.Speaker->SpeechStop(); };
    player.languageFile = w.Ini.LanguageFile;
    return player;
}

} // namespace

void TFormTavimor::Rozdzialy1Click(QObject*)
{
    TFormChapters form(Chapters, PlayerOf(*this), this, AppInfo);
    form.ApplyFormLanguage(Ini.LanguageFile);
    form.exec();
}

void TFormTavimor::AddChapterAtPosition(QObject*)
{
    // With the table full the command adds nothing and says nothing: the add buttons of
    // the list window are disabled then too.
    TFormChapters form(Chapters, PlayerOf(*this), this, AppInfo);
    form.ApplyFormLanguage(Ini.LanguageFile);
    form.ButtonAddClick();
}
