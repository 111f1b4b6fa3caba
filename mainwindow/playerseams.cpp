// Commands that the player window and the end of a movie call and that later work fills
// in: seeking, speech, splitting subtitles at a part's end, the power-off countdown and
// the Exit command. Where the least form is known it is here.
#include "mainwindow/formtavimor.h"

#include "playback/formplaylista.h"

void TFormTavimor::Wsteczo501Click()
{
    // Seeking by five seconds comes with the seek commands.
}

void TFormTavimor::DoPrzodu1Click()
{
    // Seeking by five seconds comes with the seek commands.
}

void TFormTavimor::Wczytajnastpnyplikzkatalogu1Click()
{
    if (FormPlayLista->HasSeveralItems())
        FormPlayLista->PlayNext();
    else
        OpenNeighbourFile(true);
}

void TFormTavimor::Wczytajnastpnyplikzkatalogu2Click()
{
    // The playlist's previous entry comes with the playlist.
    if (!FormPlayLista->HasSeveralItems())
        OpenNeighbourFile(false);
}

void TFormTavimor::TBXItemSpeakClick()
{
    // The speech link is not built yet.
}

void TFormTavimor::SpeechPause()
{
    // The speech link is not built yet.
}

void TFormTavimor::SpeechResume()
{
    // The speech link is not built yet.
}

void TFormTavimor::SplitSubtitlesAtTime(double, const QString&, bool)
{
    // Splitting the subtitles at a part's end comes with the subtitle file commands.
}

void TFormTavimor::ShutDownAfterMovie()
{
    // The power-off countdown and the power action come with the power actions.
}

void TFormTavimor::Exit1Click()
{
    // Full screen's display mode and docking origin come back with full screen.
    close();
}
