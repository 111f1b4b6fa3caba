// The options command: the options dialog filled from the settings, and after OK the
// settings taken from it and applied to every window, the engine and the settings store.
#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/dialogs/dialognumbers.h"
#include "mainwindow/dialogs/formustawienia.h"
#include "mainwindow/iconthemes.h"
#include "mainwindow/subtitleeditor.h"
#include "platform/crashresumeentry.h"
#include "platform/processpriority.h"
#include "platform/services.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmessage.h"
#include "playback/formnapis.h"
#include "settings/settingsio.h"
#include "settings/settingsstore.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <cmath>

namespace {

// The toolbar boxes of page 8 by their number, with the button each shows.
const struct {
    int box;
    const char* button;
} ToolbarBoxes[] = {
    {1, "TBXTBOpenVideo"},  {2, "TBXTBOpenSubs"},    {21, "TBXTBOpenSubsWWW"},      {3, "TBXTBNew"},
    {4, "TBXTBSave"},       {5, "TBXTBShowEditor"},  {6, "TBXTBFind"},              {7, "TBXTBDefaultFormat"},
    {8, "TBXTBSubTrace"},   {9, "TBXTBConvertSubs"}, {10, "TBXTBAddTime"},          {11, "TBXTBShowTime"},
    {12, "TBXTBChapters"},  {13, "TBXItemTransparentSubs"}, {14, "TBXTBShowSubs"},  {20, "TBXTBStayOnTop"},
    {15, "TBXTBFullScreen"}, {16, "TBXTBShDown"},    {17, "TBXTBShDownTime"},       {18, "TBXTBConfig"},
    {19, "TBXTBClose"},
};

QColor colourOf(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int valueOf(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

QString decimalText(double value)
{
    return WriteGeneral(value);
}

// An item of the main window by its component name; nullptr when it has none.
QAction* itemOf(const QObject& window, const char* name)
{
    return window.findChild<QAction*>(QLatin1String(name));
}

// The first of the buttons that is checked; -1 when none is.
template <size_t N>
int checkedIndex(const std::array<QRadioButton*, N>& buttons)
{
    for (size_t i = 0; i < N; ++i)
        if (buttons[i]->isChecked())
            return int(i);
    return -1;
}

} // namespace

void TFormTavimor::Ustawieniaprogramu1Click(QObject* sender)
{
    if (Screen.FullScreen)
        return;
    Screen.Modes(); // the sizes the dialog offers

    TFormUstawienia dialog(QCoreApplication::applicationFilePath(), nullptr);
    FormUstawienia = &dialog;
    const auto forget = qScopeGuard([] { FormUstawienia = nullptr; });
    dialog.ApplyFormLanguage(Ini.LanguageFile);
    if (sender && sender->objectName() == QLatin1String("TBXOpcjenapisw1")) {
        dialog.ListBox1->setEnabled(false);
        dialog.FontPageOnly = true;
    }
    FillOptionsDialog(dialog);
    if (dialog.exec() == QDialog::Rejected)
        return;
    ApplyOptionsDialog(dialog);
}

void TFormTavimor::Opcjenapisw1Click()
{
    Ustawieniaprogramu1Click(itemOf(*this, "TBXOpcjenapisw1"));
}

void TFormTavimor::FillOptionsDialog(TFormUstawienia& d)
{
    QStringList sizes;
    for (const QSize& size : Screen.KnownModes().sizes)
        sizes << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    d.ComboBoxRes->clear();
    d.ComboBoxRes->addItems(sizes);
    d.ComboBoxNoMoreRes->clear();
    d.ComboBoxNoMoreRes->addItems(sizes);

    // Page 8: the toolbar buttons as they stand.
    for (const auto& t : ToolbarBoxes) {
        QCheckBox* box = d.CheckBoxTB[size_t(t.box - 1)];
        const QAction* button = itemOf(*this, t.button);
        box->setText(t.box == 7 ? LangStr[LangId::TBXActiveSubtitlesFormat]
                                : HintWithoutShortcut(button ? button->toolTip() : QString()));
        box->setChecked(button && button->isVisible());
    }

    // Page 0.
    d.CheckBoxKeepSettingsInRegistry->setChecked(Ini.Keep_Settings_in_system_Registry);
    d.CheckBoxResumeWhenCrash->setChecked(Ini.ResumeWhenCrashed);
    d.CheckBoxRestoreVolume->setChecked(Ini.RestoreVolume);
    d.EditKatalogZFilmami->setText(Ini.MoviesFolder);
    d.EditKatalogZNapisami->setText(Ini.SubtitlesFolder);
    d.EditGSpotDir->setText(Ini.GSpotPath);
    d.ComboBoxShutDownKind->setCurrentIndex(Ini.KindOfShutDown < d.ComboBoxShutDownKind->count() ? Ini.KindOfShutDown
                                                                                                  : -1);
    // Page 1.
    d.CheckBoxAutoSave->setChecked(Ini.AutoSaveEnabled);
    d.EditAutoSave->setText(QString::number(Ini.AutoSaveInterval));
    d.CheckBoxCreateBackupFile->setChecked(Ini.CreateBackupFile);
    d.EditBakCount->setText(QString::number(Ini.BackupFileCount));
    d.CheckBoxOgniskoNaRichEdit->setChecked(Ini.FocusNaPoleEdycyjne);
    d.ComboBoxEditorFonts->setEditText(SynEdit->font().family());
    d.EditEditorFontSize->setText(QString::number(SynEdit->font().pointSize()));
    d.CheckBoxHighlBad->setChecked(Ini.Unrecognized);
    d.CheckBoxHighlNotSort->setChecked(Ini.Unsorted);
    d.CheckBoxHighlGray->setChecked(Ini.LightUpBrieflySubtitles);
    d.CheckBoxHighGreen->setChecked(Ini.GreenBrieflySubtitles);
    d.CheckBoxEditorOnCurLine->setChecked(Ini.OnEditorCursorToCurLine);
    // Page 2.
    d.EditSzybkoscReakcji->setText(decimalText(Ini.ReactionSpeed));
    d.CheckBoxKoncowaReakcja->setChecked(Ini.ReactionForEndFrameToo);
    d.CheckBoxReakcjaPrzyOpoznieniu->setChecked(Ini.ReactionForDelayCheckToo);
    d.CheckBoxLeveDiff->setChecked(Ini.LeaveFramesDifference);
    d.CheckBoxKursorWDol->setChecked(Ini.AfterInsertCursorDown);
    d.EditDefShow50->setText(decimalText(Ini.Among50Chars));
    d.EditDefShowAdd->setText(decimalText(Ini.AdditionalPlus));
    d.CheckBoxAttachMovieInfo->setChecked(Ini.AttachMovieInfo);
    // Page 3.
    d.CheckBoxAutoSubOpen->setChecked(Ini.AutoOpenSubtitle);
    d.CheckBoxAutoSubOpenAny->setChecked(Ini.AutoOpenSubtitleAnyFile);
    d.CheckBoxSubVer->setChecked(Ini.CheckForOtherSub);
    d.CheckBoxAutoSub->setChecked(Ini.AutoShowSubtitles);
    d.CheckBoxDontLoadAtReader->setChecked(Ini.DontShowSubsWhenSubsReader);
    d.CheckBoxDostosujWiersze->setChecked(Ini.SubtitleAdjust);
    d.CheckBoxInterprMDVD->setChecked(Ini.Let_mDVDswitches);
    d.CheckBoxNotSorted->setChecked(Ini.InfoNotSortSub);
    d.CheckBoxItalicSlash->setChecked(Ini.LetItalic);
    d.CheckBoxItalicAster->setChecked(Ini.LetItalicAster);
    d.CheckBoxItalicHash->setChecked(Ini.LetItalicHash);
    d.EditSubDiff->setText(QString::number(Ini.HideTimeDifferent));
    d.EditOpoznienieWlNap->setText(QString::number(TimerNowyTekst->interval()));
    // Page 4.
    const QFont font = LabelSubFnt->font();
    d.ComboBoxFont->setEditText(font.family());
    d.ComboBoxSize->setEditText(QString::number(font.pointSize()));
    d.CheckBoxBoldFS->setChecked(font.bold());
    d.SelectCharset(Ini.FontsCharset);
    (Ini.ScalledFonts == 0   ? d.RadioButtonFntSizConst
     : Ini.ScalledFonts == 2 ? d.RadioButtonFntSizMovie
                             : d.RadioButtonFntSizIndWindow)
        ->setChecked(true);
    d.EditMinFontSize->setText(QString::number(Ini.ScalledFonts_MinSize));
    d.SetExampleColours(colourOf(Ini.FontColor), colourOf(Ini.FontOutlineColor));
    (Ini.SubtitlesAnchorKind == 1   ? d.RadioButtonSubAnchorTopMovie
     : Ini.SubtitlesAnchorKind == 2 ? d.RadioButtonSubAnchorScreen
     : Ini.SubtitlesAnchorKind == 3 ? d.RadioButtonSubAnchorTopScreen
                                    : d.RadioButtonSubAnchorMovie)
        ->setChecked(true);
    d.RadioButtonSubAlignBottom->setChecked(Ini.SubtitlesAlignedToBottom);
    d.RadioButtonSubAlignUp->setChecked(!Ini.SubtitlesAlignedToBottom);
    d.RadioButtonSubAlignLeft->setChecked(Ini.SubtitlesAlignedToLeft);
    d.RadioButtonSubAlignCenter->setChecked(!Ini.SubtitlesAlignedToLeft);
    // Page 5.
    d.CheckBoxAutoPlay->setChecked(Ini.AutoPlayMovie);
    d.CheckBoxUseIndividualIni->setChecked(Ini.UseIndividualMovieIniFile);
    d.EditLen->setText(QString::number(Ini.MinLengthToIndividualMovieIniFile));
    d.CheckBoxInSubsDir->setChecked(Ini.CreateIniOnlyInSubsDir);
    d.CheckBoxIndivINIHidden->setChecked(Ini.CreateHiddenINIFiles);
    d.CheckBoxCloseForMovie->setChecked(Ini.AutoCloseProgramAfterMovieEnd);
    d.EditCloseLen->setText(QString::number(Ini.AutoCloseMaxMovieLenght));
    d.CheckBoxCloseJustCmdLine->setChecked(Ini.AutoCloseProgramOnlyFromCmdLine);
    d.CheckBoxNextVolCheck->setChecked(Ini.CheckNextVol);
    d.CheckBoxNextVolCheckCDDrive->setChecked(Ini.CheckNextVolForOtherCDROMs);
    d.CheckBoxNextVolCheckOtherDrive->setChecked(Ini.CheckNextVolForOtherHDDs);
    d.CheckBoxNextVolCheckSerials->setChecked(Ini.CheckBoxNextVolCheckSerials);
    d.CheckBoxNextVolCheckDirsNum->setChecked(Ini.CheckBoxNextVolCheckDirsNum);
    d.CheckBoxLastPos->setChecked(Ini.RestorePosition);
    d.EditBackward->setText(decimalText(Ini.CustomerBackward));
    d.EditForward->setText(decimalText(Ini.CustomerForward));
    d.CheckBoxPauseOnMinimize->setChecked(Ini.PauseOnMinimize);
    d.CheckBoxOnDialog->setChecked(Ini.isPauseOnModalWindow);
    d.CheckBoxPauseOnDeactivate->setChecked(Ini.PauseOnDeactivate);
    // Page 6.
    d.CheckBoxAutoFS->setChecked(Ini.AutoFullScreenMenu);
    d.CheckBoxAutoFSCommandLine->setChecked(Ini.AutoFullScreen);
    (Ini.KindOfResChange == 2   ? d.RadioButtonAutoChange
     : Ini.KindOfResChange == 1 ? d.RadioButtonChangeTo
                                : d.RadioButtonDontChange)
        ->setChecked(true);
    SelectResolutionItem(d.ComboBoxRes, Ini.ChangeXRes, Ini.ChangeYRes);
    d.CheckBoxNoMoreRes->setChecked(Ini.NoMoreThen);
    SelectResolutionItem(d.ComboBoxNoMoreRes, Ini.NoMoreXRes, Ini.NoMoreYRes);
    (Ini.KindOfColChange == 1 ? d.RadioButtonColMaxBpp : d.RadioButtonColDontChange)->setChecked(true);
    d.CheckBoxFSSubCursor->setChecked(Ini.OnFSExitCursorOnCurrentSubtitle);
    d.CheckBoxFS_Windowed->setChecked(Ini.RestoreFullScreen);
    // Page 7.
    d.CheckBoxAuto100Perc->setChecked(Ini.Auto100);
    d.CheckBoxSet43RatioInSVCD->setChecked(Ini.Set43RatioInSVCD);
    d.CheckBoxSBframe->setChecked(Ini.ShowFrameStatus);
    d.CheckBoxSBmpl2->setChecked(Ini.ShowMPL2Status);
    d.CheckBoxSBtime->setChecked(Ini.ShowTimeStatus);
    d.EditSBwidth->setText(QString::number(Ini.StatusBarWidth));
    const int position = FormMessage ? FormMessage->Position : Ini.MessageBoxPos;
    (position == 0   ? d.RadioButtonMBPDontDisplay
     : position == 1 ? d.RadioButtonMBPCentered
                     : d.RadioButtonMBPTopRight)
        ->setChecked(true);
    d.EditFSInfoFontSize->setText(QString::number(Ini.FSMessageFontSize));
    d.EditOSDDelay->setText(decimalText(Ini.OSDDelay * 0.001));
    d.CheckBoxMessageInWindowed->setChecked(Ini.DisplayHelpfulMessages);
    d.CheckBoxSimpleTransorm->setChecked(AppInfo->SimpleTransform);
    d.CheckBoxSimpleTransFS->setChecked(AppInfo->SimpleTransformFSOnly);
    d.CheckBoxStopPlaying->setChecked(Ini.StopPlayingOnMovieResize);
    d.CheckBoxShowRectLines->setChecked(Ini.ShowAdditionalRectangles);
    d.CheckBoxTransparentPanel->setChecked(FormControlPanel ? FormControlPanel->GetTransparent()
                                                            : Ini.CtrlPanelTransparent);
    if (Ini.TrayIcon >= 0 && Ini.TrayIcon <= 3)
        d.RadioButtonTray[size_t(Ini.TrayIcon)]->setChecked(true);
    // Page 8.
    d.CheckBoxMenuBreackable->setChecked(Ini.MenuBreackable);
    d.CheckBoxSkinMenu->setChecked(Ini.UseSkinOnMenu);
    d.CheckBoxTBCaptions->setChecked(Ini.ToolBarCaptions);
    d.ComboBoxTBStyle->setCurrentIndex(Ini.Theme == d.ComboBoxTBStyle->itemText(0)   ? 0
                                       : Ini.Theme == d.ComboBoxTBStyle->itemText(2) ? 2
                                                                                     : 1);
    d.ComboBoxSelectIcons->addItems(ListIconThemes());
    int icons = 0;
    if (Ini.IconsTheme > 0 && d.ComboBoxSelectIcons->count() > 1) {
        icons = 1;
        for (int i = 1; i < d.ComboBoxSelectIcons->count(); ++i)
            if (d.ComboBoxSelectIcons->itemText(i).compare(Ini.ExternalIconTheme, Qt::CaseInsensitive) == 0) {
                icons = i;
                break;
            }
    }
    d.ComboBoxSelectIcons->setCurrentIndex(icons);
    // Page 9: the checks are set when the dialog is shown.
    d.SetExtraTypes(Ini.Association);
}

void TFormTavimor::ApplyOptionsDialog(const TFormUstawienia& d)
{
    // 1. The store choice, recorded at once; a choice that cannot be recorded stays as it
    // was, so this run and the next start read the same store.
    const bool oldRegistry = Ini.Keep_Settings_in_system_Registry;
    const bool newRegistry = d.CheckBoxKeepSettingsInRegistry->isChecked();
    QString storeError;
    bool storeSwitched = false;
    if (SettingsStore::writeStoreChoice(oldRegistry, newRegistry, &storeError)) {
        storeSwitched = oldRegistry != newRegistry;
        Ini.Keep_Settings_in_system_Registry = newRegistry;
    } else {
        AppInfo->MessageBox(LangStr[LangId::FileSubstituteError] + QStringLiteral("\n\n") + storeError,
                            LangStr[LangId::CaptionError], MsgBox::IconError);
    }

    // 2. Placement of the subtitles.
    Ini.SubtitlesAlignedToLeft = d.RadioButtonSubAlignLeft->isChecked();
    Ini.SubtitlesAlignedToBottom = d.RadioButtonSubAlignBottom->isChecked();
    const std::array<QRadioButton*, 4> anchors{d.RadioButtonSubAnchorMovie, d.RadioButtonSubAnchorTopMovie,
                                               d.RadioButtonSubAnchorScreen, d.RadioButtonSubAnchorTopScreen};
    if (const int anchor = checkedIndex(anchors); anchor >= 0)
        Ini.SubtitlesAnchorKind = anchor;

    // 3. The window's drawing waits until everything is applied, on every way out.
    setUpdatesEnabled(false);
    const auto release = qScopeGuard([this] { setUpdatesEnabled(true); });

    Ini.Association = d.ExtraTypes();                                           // 4
    Ini.FontColor = valueOf(d.ExampleTextColour());                             // 5
    Ini.FontOutlineColor = valueOf(d.ExampleBackgroundColour());
    Ini.AutoShowSubtitles = d.CheckBoxAutoSub->isChecked();                     // 6
    Ini.AutoPlayMovie = d.CheckBoxAutoPlay->isChecked();
    Ini.FocusNaPoleEdycyjne = d.CheckBoxOgniskoNaRichEdit->isChecked();
    QFont editorFont = SynEdit->font();                                         // 7
    editorFont.setPointSize(ReadWhole(d.EditEditorFontSize->text(), editorFont.pointSize()));
    editorFont.setFamily(d.ComboBoxEditorFonts->currentText());
    SynEdit->setFont(editorFont);
    Ini.EditorFontSize = editorFont.pointSize();
    Ini.EditorFontName = editorFont.family();
    // 8. Always a finite number: the lenient reading gives 0 for what is no number.
    Ini.ReactionSpeed = ReadDecimal(d.EditSzybkoscReakcji->text().replace(u',', u'.'));
    Ini.ReactionForEndFrameToo = d.CheckBoxKoncowaReakcja->isChecked();         // 9
    Ini.ReactionForDelayCheckToo = d.CheckBoxReakcjaPrzyOpoznieniu->isChecked();
    Ini.AutoFullScreen = d.CheckBoxAutoFSCommandLine->isChecked();
    Ini.AutoFullScreenMenu = d.CheckBoxAutoFS->isChecked();
    Ini.SubtitlesFolder = d.EditKatalogZNapisami->text();
    Ini.MoviesFolder = d.EditKatalogZFilmami->text();
    Ini.CheckForOtherSub = d.CheckBoxSubVer->isChecked();
    Ini.LeaveFramesDifference = d.CheckBoxLeveDiff->isChecked();
    Ini.AutoOpenSubtitle = d.CheckBoxAutoSubOpen->isChecked();
    Ini.AutoOpenSubtitleAnyFile = d.CheckBoxAutoSubOpenAny->isChecked();
    Ini.AfterInsertCursorDown = d.CheckBoxKursorWDol->isChecked();
    Ini.SubtitleAdjust = d.CheckBoxDostosujWiersze->isChecked();
    Ini.RestorePosition = d.CheckBoxLastPos->isChecked();
    Ini.ResumeWhenCrashed = d.CheckBoxResumeWhenCrash->isChecked();
    Ini.CheckNextVol = d.CheckBoxNextVolCheck->isChecked();
    TimerNowyTekst->setInterval(ReadWhole(d.EditOpoznienieWlNap->text(), 0));   // 10
    Ini.DelaySubtitleOn = TimerNowyTekst->interval();
    Ini.CreateBackupFile = d.CheckBoxCreateBackupFile->isChecked();             // 11
    Ini.BackupFileCount = ReadWhole(d.EditBakCount->text(), 10);
    Ini.InfoNotSortSub = d.CheckBoxNotSorted->isChecked();
    Ini.Auto100 = d.CheckBoxAuto100Perc->isChecked();
    Ini.CustomerBackward = TAppInfo::StrToFloatDot(d.EditBackward->text(), Ini.CustomerBackward); // 12
    Ini.CustomerForward = TAppInfo::StrToFloatDot(d.EditForward->text(), Ini.CustomerForward);
    UpdateUserRewindCaptions();
    Ini.UseIndividualMovieIniFile = d.CheckBoxUseIndividualIni->isChecked();    // 13
    // A length left unchecked while its box was off keeps the stored one when it is no
    // whole number of minutes.
    Ini.MinLengthToIndividualMovieIniFile =
        std::max(0, ReadWhole(d.EditLen->text(), Ini.MinLengthToIndividualMovieIniFile));
    Ini.OnFSExitCursorOnCurrentSubtitle = d.CheckBoxFSSubCursor->isChecked();
    Ini.CheckNextVolForOtherCDROMs = d.CheckBoxNextVolCheckCDDrive->isChecked();
    Ini.CheckNextVolForOtherHDDs = d.CheckBoxNextVolCheckOtherDrive->isChecked();
    Ini.CheckBoxNextVolCheckSerials = d.CheckBoxNextVolCheckSerials->isChecked();
    Ini.CheckBoxNextVolCheckDirsNum = d.CheckBoxNextVolCheckDirsNum->isChecked();
    Ini.StopPlayingOnMovieResize = d.CheckBoxStopPlaying->isChecked();
    Ini.AutoCloseProgramAfterMovieEnd = d.CheckBoxCloseForMovie->isChecked();
    Ini.AutoCloseProgramOnlyFromCmdLine = d.CheckBoxCloseJustCmdLine->isChecked();
    Ini.AutoCloseMaxMovieLenght = ReadWhole(d.EditCloseLen->text(), 10);
    Ini.ShowAdditionalRectangles = d.CheckBoxShowRectLines->isChecked();
    Ini.RestoreFullScreen = d.CheckBoxFS_Windowed->isChecked();
    const std::array<QRadioButton*, 3> scaling{d.RadioButtonFntSizConst, d.RadioButtonFntSizIndWindow,
                                               d.RadioButtonFntSizMovie};
    Ini.ScalledFonts = std::max(0, checkedIndex(scaling));                      // 14
    Ini.ScalledFonts_MinSize = ReadWhole(d.EditMinFontSize->text(), Ini.ScalledFonts_MinSize);
    Ini.AttachMovieInfo = d.CheckBoxAttachMovieInfo->isChecked();
    Ini.CreateIniOnlyInSubsDir = d.CheckBoxInSubsDir->isChecked();
    Ini.OnEditorCursorToCurLine = d.CheckBoxEditorOnCurLine->isChecked();
    Ini.FSMessageFontSize = ReadWhole(d.EditFSInfoFontSize->text(), 18);        // 15
    if (FormMessage)
        FormMessage->SetFontScale(Ini.FSMessageFontSize);
    Ini.Let_mDVDswitches = d.CheckBoxInterprMDVD->isChecked();                  // 16
    AppInfo->SimpleTransform = d.CheckBoxSimpleTransorm->isChecked();
    AppInfo->SimpleTransformFSOnly = d.CheckBoxSimpleTransFS->isChecked();
    Ini.RestoreVolume = d.CheckBoxRestoreVolume->isChecked();
    Ini.HideTimeDifferent = ReadWhole(d.EditSubDiff->text(), Ini.HideTimeDifferent);
    Ini.CreateHiddenINIFiles = d.CheckBoxIndivINIHidden->isChecked();
    Ini.AutoSaveEnabled = d.CheckBoxAutoSave->isChecked();
    Ini.AutoSaveInterval = ReadWhole(d.EditAutoSave->text(), Ini.AutoSaveInterval);
    ApplyAutoSaveTimer();
    // 17. Cut to whole milliseconds; the dialog lets through at least one.
    const double osd = TAppInfo::StrToFloatDot(d.EditOSDDelay->text(), Ini.OSDDelay * 0.001);
    Ini.OSDDelay = std::max(1, int(std::trunc(osd * 1000)));
    if (FormMessage)
        FormMessage->Timer1->setInterval(Ini.OSDDelay);
    Ini.DontShowSubsWhenSubsReader = d.CheckBoxDontLoadAtReader->isChecked();   // 18
    Ini.PauseOnMinimize = d.CheckBoxPauseOnMinimize->isChecked();
    Ini.Set43RatioInSVCD = d.CheckBoxSet43RatioInSVCD->isChecked();
    Ini.isPauseOnModalWindow = d.CheckBoxOnDialog->isChecked();
    Ini.GSpotPath = d.EditGSpotDir->text();
    Ini.PauseOnDeactivate = d.CheckBoxPauseOnDeactivate->isChecked();
    Ini.KindOfShutDown = d.ComboBoxShutDownKind->currentIndex();
    AppInfo->Priority = PriorityOfIndex(d.ComboBoxPriority->currentIndex());   // 19
    Platform().priority->setPriorityClass(AppInfo->Priority);
    Ini.ShowFrameStatus = d.CheckBoxSBframe->isChecked();                       // 20
    Ini.ShowMPL2Status = d.CheckBoxSBmpl2->isChecked();
    Ini.ShowTimeStatus = d.CheckBoxSBtime->isChecked();
    Ini.StatusBarWidth = ReadWhole(d.EditSBwidth->text(), Ini.StatusBarWidth);
    LayoutStatusPanels();
    Ini.Among50Chars = float(TAppInfo::StrToFloatDot(d.EditDefShow50->text(), 3.0));   // 21
    Ini.AdditionalPlus = float(TAppInfo::StrToFloatDot(d.EditDefShowAdd->text(), 2.0));
    Ini.DisplayHelpfulMessages = d.CheckBoxMessageInWindowed->isChecked();      // 22
    if (FormControlPanel)                                                       // 23
        FormControlPanel->SetTransparent(d.CheckBoxTransparentPanel->isChecked());
    Ini.CtrlPanelTransparent = d.CheckBoxTransparentPanel->isChecked();
    if (FormNapis1)                                                             // 24
        FormNapis1->SetColors(Ini.FontColor, Ini.FontOutlineColor, Ini.TransparentFonts);
    QFont subtitleFont = LabelSubFnt->font();                                   // 25
    subtitleFont.setFamily(d.ComboBoxFont->currentText());
    subtitleFont.setPointSize(ReadWhole(d.ComboBoxSize->currentText(), 24));
    subtitleFont.setBold(d.CheckBoxBoldFS->isChecked());
    LabelSubFnt->setFont(subtitleFont);
    Ini.FontsName = subtitleFont.family();
    Ini.FontsSize = subtitleFont.pointSize();
    Ini.FontsBold = subtitleFont.bold();
    Ini.FontsCharset = d.GetSelectedCharset();
    ApplySubtitleFont();
    if (FormNapis1)
        FormNapis1->SetElevation(Ini.SubtitlesElevation, Ini.TransparentFonts);
    Ini.MessageBoxPos = d.RadioButtonMBPDontDisplay->isChecked() ? 0            // 26
                        : d.RadioButtonMBPCentered->isChecked()  ? 1
                                                                 : 2;
    if (FormMessage)
        FormMessage->Position = Ini.MessageBoxPos;
    Ini.Unrecognized = d.CheckBoxHighlBad->isChecked();                         // 27
    Ini.Unsorted = d.CheckBoxHighlNotSort->isChecked();
    Ini.LightUpBrieflySubtitles = d.CheckBoxHighlGray->isChecked();
    Ini.GreenBrieflySubtitles = d.CheckBoxHighGreen->isChecked();
    Ini.KindOfResChange = d.RadioButtonAutoChange->isChecked() ? 2              // 28
                          : d.RadioButtonChangeTo->isChecked() ? 1
                                                               : 0;
    ParseResolutionItem(d.ComboBoxRes, Ini.ChangeXRes, Ini.ChangeYRes);
    Ini.NoMoreThen = d.CheckBoxNoMoreRes->isChecked();
    ParseResolutionItem(d.ComboBoxNoMoreRes, Ini.NoMoreXRes, Ini.NoMoreYRes);
    Ini.KindOfColChange = d.RadioButtonColMaxBpp->isChecked() ? 1 : 0;
    Ini.LetItalic = d.CheckBoxItalicSlash->isChecked();                         // 29
    Ini.LetItalicAster = d.CheckBoxItalicAster->isChecked();
    Ini.LetItalicHash = d.CheckBoxItalicHash->isChecked();
    for (const auto& t : ToolbarBoxes)                                          // 30
        if (QAction* button = itemOf(*this, t.button))
            button->setVisible(d.CheckBoxTB[size_t(t.box - 1)]->isChecked());
    Ini.MenuBreackable = d.CheckBoxMenuBreackable->isChecked();                 // 31
    Ini.UseSkinOnMenu = d.CheckBoxSkinMenu->isChecked();
    Ini.Theme = d.ComboBoxTBStyle->currentText();
    Ini.ToolBarCaptions = d.CheckBoxTBCaptions->isChecked();
    const int icons = d.ComboBoxSelectIcons->currentIndex();                    // 32
    Ini.IconsTheme = icons < 2 ? icons : 1;
    Ini.ExternalIconTheme = d.ComboBoxSelectIcons->currentText();
    ApplyIconTheme();
    if (const int tray = checkedIndex(d.RadioButtonTray); tray >= 0)            // 33
        Ini.TrayIcon = tray;
    RemoveTrayIcon();
    if (Ini.TrayIcon == 3)
        AddTrayIcon();
    ApplySubtitleFont();                                                        // 34
    if (FormNapis1)
        FormNapis1->SetElevation(Ini.SubtitlesElevation, Ini.TransparentFonts);
    // The engine works with the options from now on, through the function loading uses.
    ApplyEngineOptions(Engine.Options, Ini, *AppInfo);
    ResyncSubtitles = true;                                                     // 35

    Settings->SaveSessionSettings();                                            // 36
    if (d.CheckBoxSaveAsDefault->isChecked())                                   // 37
        Settings->SaveSettings(true, false, true);
    // A new store starts with every setting, so nothing the user set is lost by the move.
    if (storeSwitched) {
        QString error;
        if (!Settings->SaveSettings(true, true, false, &error))
            AppInfo->MessageBox(LangStr[LangId::FileSubstituteError] + QStringLiteral("\n\n") + error,
                                LangStr[LangId::CaptionError], MsgBox::IconError);
    }
    if (Ini.ResumeWhenCrashed)                                                  // 38
        CrashResumeEntry::current().set();
    else
        CrashResumeEntry::current().remove();

    LayoutVideoWindow(true);                                                    // 39
    SynEdit->viewport()->update();
}

void TFormTavimor::ApplyAutoSaveTimer()
{
    // At least a minute, and no interval beyond what a timer can hold.
    TimerAutoSave->setInterval(qBound(1, Ini.AutoSaveInterval, 35000) * 60000);
    if (Ini.AutoSaveEnabled)
        TimerAutoSave->start();
    else
        TimerAutoSave->stop();
}
