// The frame-rate, default-format and go-to commands of the subtitles menu.
#include "mainwindow/formtavimor.h"

#include "mainwindow/frameratecommands.h"

#include "engine/finders.h"
#include "engine/subtitleformats.h"
#include "engine/subtitleline.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/formpytanie08przejdzdonapisu.h"
#include "mainwindow/dialogs/formpytanie09okreslfps.h"
#include "mainwindow/dialogs/formpytanie14setformat.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "mainwindow/moviecommands.h"
#include "mainwindow/subtitleeditor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLocale>

QString DefaultFormatCaption(const QString& stem, int format)
{
    const LineFormat* line = LineFormatOf(format);
    const QString name = line ? LangStr[line->nameEntry] : QStringLiteral("NA");
    return stem + QStringLiteral(": ") + name;
}

QString DefaultFormatHint(const QString& caption)
{
    QString hint = caption + QStringLiteral(" (Ctrl+~)");
    const qsizetype amp = hint.indexOf(u'&');
    if (amp >= 0)
        hint.remove(amp, 1);
    return hint;
}

void TFormTavimor::SetDefaultFormat(int format)
{
    Document.DefaultFormat = format;
    const QString caption = DefaultFormatCaption(LangStr[LangId::TBXActiveSubtitlesFormat], format);
    Action(QStringLiteral("TBXActiveSubtitlesFormat"))->setText(caption);
    Action(QStringLiteral("TBXTBDefaultFormat"))->setToolTip(DefaultFormatHint(caption));
}

void TFormTavimor::OkreleniewspczynnikaFPSfilmu1Click()
{
    TFormPytanie09OkreslFPS dialog(this);
    dialog.ApplyFormLanguage(Ini.LanguageFile);
    dialog.LabelFPS->setText(QString::number(Movie.DetectedFps, 'g', QLocale::FloatingPointShortest));
    dialog.ComboBoxFps->setEditText(QString::number(Movie.Fps, 'g', QLocale::FloatingPointShortest));
    dialog.ShowExplanation(false);
    if (dialog.ShowModal() != ModalResult::Ok)
        return;
    Movies->SetFrameRate(dialog.Rate());
}

void TFormTavimor::FRM_MPL1Click()
{
    if (!Screen.FullScreen)
        SpeedButtonFRM_MPLClick();
}

void TFormTavimor::SpeedButtonFRM_MPLClick()
{
    TFormPytanie14SetFormat dialog(Document.DefaultFormat, this);
    dialog.ApplyFormLanguage(Ini.LanguageFile);
    if (dialog.ShowModal() == ModalResult::Ok)
        Document.DefaultFormat = dialog.Format();
    SetDefaultFormat(Document.DefaultFormat);
}

void TFormTavimor::Znajdramk1Click()
{
    if (Screen.FullScreen || !EnsureFrameRate())
        return;
    TFormPytanie08PrzejdzDoNapisu dialog(this);
    dialog.ApplyFormLanguage(Ini.LanguageFile);
    if (dialog.ShowModalWithFps(Movie.Fps) != ModalResult::Ok)
        return;
    const double time = dialog.Seconds();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    GoToSubtitleAtTime(Engine, *SynEdit, Movie.Fps, time, 0, SynEdit->lineCount());
    QApplication::restoreOverrideCursor();
    if (!SynEdit->hasSelection())
        MoveCaretToSubtitleText(Engine, *SynEdit);
    FocusSubtitleEditor();
}
