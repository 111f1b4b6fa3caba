// The options command: the options dialog filled from the settings, and after OK the
// settings taken from it and applied to every window, the engine and the settings store.
#include "mainwindow/optionscommands.h"

#include "mainwindow/formtavimor.h"
#include "mainwindow/fullscreencontroller.h"
#include "mainwindow/settingscommands.h"

#include "language/langstr.h"
#include "mainwindow/dialogs/dialognumbers.h"
#include "mainwindow/dialogs/dialogwidgets.h"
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
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The toolbar boxes of page 8 by their number, with the button each shows.
const struct {
    // Counted from 1, so the check box is CheckBoxTB[box - 1]: box 21 is element 20. The rows need
    // not follow the numbers, since each is used on its own.
    int box;
    // The objectName of a main window action, looked up by itemOf. Renaming the action without
    // changing this row leaves its box without a text and unchecked, and the button out of the
    // dialog's reach.
    const char* button;
} ToolbarBoxes[] = {
    {1, "TBXTBOpenVideo"},  {2, "TBXTBOpenSubs"},    {21, "TBXTBOpenSubsWWW"},      {3, "TBXTBNew"},
    {4, "TBXTBSave"},       {5, "TBXTBShowEditor"},  {6, "TBXTBFind"},              {7, "TBXTBDefaultFormat"},
    {8, "TBXTBSubTrace"},   {9, "TBXTBConvertSubs"}, {10, "TBXTBAddTime"},          {11, "TBXTBShowTime"},
    {12, "TBXTBChapters"},  {13, "TBXItemTransparentSubs"}, {14, "TBXTBShowSubs"},  {20, "TBXTBStayOnTop"},
    {15, "TBXTBFullScreen"}, {16, "TBXTBShDown"},    {17, "TBXTBShDownTime"},       {18, "TBXTBConfig"},
    {19, "TBXTBClose"},
};

// Red sits in the low byte, the reverse of the usual RRGGBB: 0xFF8000 gives red 0, green 128, blue
// 255. Bits above the lowest 24 are ignored.
QColor colourOf(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The inverse of colourOf: red 255, green 128, blue 0 gives 255 + 32768 = 33023. Alpha is not
// carried over.
int valueOf(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

QString decimalText(double value)
{
    return WriteGeneral(value);
}

// Seconds typed as a decimal text, cut to whole milliseconds: 1.0015 gives 1001. The
// text's value in binary may lie a hair below a whole millisecond (1.001 reads as
// 1.000999...), which still counts as that millisecond, so the time the dialog shows for
// a stored one gives it back.
int wholeMilliseconds(double seconds)
{
    // Rounding to whole microseconds comes before the cut: 1.001 becomes 1001000 and then 1001,
    // where cutting at once could give 1000. 1.0015 becomes 1001500, then 1001.5, and is cut to
    // 1001.
    const double microseconds = std::round(seconds * 1e6);
    // Clamped while still a double, because converting a double beyond the range of int is
    // undefined. A typed 10000000000 seconds ends at INT_MAX.
    return int(std::clamp(std::trunc(microseconds / 1000), double(INT_MIN), double(INT_MAX)));
}

// The same entries, in whatever order.
bool SameEntries(QStringList a, QStringList b)
{
    // The lists are taken by value, so the sorting does not disturb the callers' order. Repeated
    // entries count, and so does upper or lower case.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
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
    // The position in the array is the value that gets stored, so the order in which a caller
    // lists its buttons must match the stored numbers.
    for (size_t i = 0; i < N; ++i)
        if (buttons[i]->isChecked())
            return int(i);
    return -1;
}

} // namespace

// Takes over the OptionsWindow but only refers to the full screen controller, the settings
// commands and what the context points to; those have to outlive this object.
OptionsCommands::OptionsCommands(CommandContext context, FullScreenController& screen, SettingsCommands& settings,
                                 std::unique_ptr<OptionsWindow> window)
    : m_context(context)
    , m_screen(screen)
    , m_settings(settings)
    , m_window(std::move(window))
{
}

OptionsCommands::~OptionsCommands() = default;

// Runs the dialog modally: fill, wait for the user, then apply unless it was rejected. With
// fontPageOnly the user is held to the font page, though the other pages are still filled and read
// back.
void OptionsCommands::ShowDialog(bool fontPageOnly)
{
    // In full screen the command does nothing at all.
    if (m_screen.FullScreen)
        return;
    // Has to come before FillOptionsDialog, which reads the result through KnownModes().
    m_screen.Modes(); // the sizes the dialog offers

    TFormUstawienia dialog(QCoreApplication::applicationFilePath(), nullptr);
    // The global pointer is valid only while this function runs, as the dialog lives on its stack.
    FormUstawienia = &dialog;
    // Declared after the dialog and therefore destroyed before it, so the global pointer is null
    // again by the time the dialog goes.
    const auto forget = qScopeGuard([] { FormUstawienia = nullptr; });
    dialog.ApplyFormLanguage(m_context.settings.LanguageFile);
    if (fontPageOnly) {
        dialog.ListBox1->setEnabled(false);
        dialog.FontPageOnly = true;
    }
    // Fills the other pages even when just the font page is shown, since ApplyOptionsDialog reads
    // them back and a field left empty would replace its setting.
    FillOptionsDialog(dialog);
    // No setting has been written up to here, so cancelling needs nothing undone.
    if (dialog.exec() == QDialog::Rejected)
        return;
    ApplyOptionsDialog(dialog);
}

// Copies the settings into the controls. A few values come from the running objects instead, such
// as the editor's font, the subtitle font and the new-text delay. Fields passed to SetFieldText or
// RememberFilled are those ApplyOptionsDialog later tests with ChangedSinceFilled, so a new field
// of that kind needs both halves.
void OptionsCommands::FillOptionsDialog(TFormUstawienia& d)
{
    const TIni& ini = m_context.settings;
    const SubtitleEditor& editor = m_context.editor;
    QStringList sizes;
    // Written as in 1920x1080; the same list serves both resolution boxes.
    for (const QSize& size : m_screen.KnownModes().sizes)
        sizes << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    d.ComboBoxRes->clear();
    d.ComboBoxRes->addItems(sizes);
    d.ComboBoxNoMoreRes->clear();
    d.ComboBoxNoMoreRes->addItems(sizes);

    // Page 8: the toolbar buttons as they stand.
    for (const auto& t : ToolbarBoxes) {
        // Box numbers start at 1, array elements at 0.
        QCheckBox* box = d.CheckBoxTB[size_t(t.box - 1)];
        const QAction* button = itemOf(m_context.window, t.button);
        // The button's tool tip names the box, without its shortcut; box 7 has a text of its own.
        // A missing button gives an empty text.
        box->setText(t.box == 7 ? LangStr[LangId::TBXActiveSubtitlesFormat]
                                : HintWithoutShortcut(button ? button->toolTip() : QString()));
        // isVisible of an action is its own property, so a hidden toolbar does not make its
        // buttons look switched off.
        box->setChecked(button && button->isVisible());
    }

    // Page 0.
    d.CheckBoxKeepSettingsInRegistry->setChecked(ini.Keep_Settings_in_system_Registry);
    d.CheckBoxResumeWhenCrash->setChecked(ini.ResumeWhenCrashed);
    d.CheckBoxRestoreVolume->setChecked(ini.RestoreVolume);
    d.EditKatalogZFilmami->setText(ini.MoviesFolder);
    d.EditKatalogZNapisami->setText(ini.SubtitlesFolder);
    d.EditGSpotDir->setText(ini.GSpotPath);
    // A stored number past the end of the list selects nothing: with 4 entries a stored 6 becomes
    // -1.
    d.ComboBoxShutDownKind->setCurrentIndex(ini.KindOfShutDown < d.ComboBoxShutDownKind->count() ? ini.KindOfShutDown
                                                                                                  : -1);
    // Page 1.
    d.CheckBoxAutoSave->setChecked(ini.AutoSaveEnabled);
    d.EditAutoSave->setText(QString::number(ini.AutoSaveInterval));
    d.CheckBoxCreateBackupFile->setChecked(ini.CreateBackupFile);
    d.EditBakCount->setText(QString::number(ini.BackupFileCount));
    d.CheckBoxOgniskoNaRichEdit->setChecked(ini.FocusNaPoleEdycyjne);
    // The family and size come from the editor as it stands. setEditText can also show a family
    // the list does not hold.
    d.ComboBoxEditorFonts->setEditText(editor.font().family());
    d.EditEditorFontSize->setText(QString::number(editor.font().pointSize()));
    d.CheckBoxHighlBad->setChecked(ini.Unrecognized);
    d.CheckBoxHighlNotSort->setChecked(ini.Unsorted);
    d.CheckBoxHighlGray->setChecked(ini.LightUpBrieflySubtitles);
    d.CheckBoxHighGreen->setChecked(ini.GreenBrieflySubtitles);
    d.CheckBoxEditorOnCurLine->setChecked(ini.OnEditorCursorToCurLine);
    // Page 2.
    SetFieldText(d.EditSzybkoscReakcji, decimalText(ini.ReactionSpeed));
    d.CheckBoxKoncowaReakcja->setChecked(ini.ReactionForEndFrameToo);
    d.CheckBoxReakcjaPrzyOpoznieniu->setChecked(ini.ReactionForDelayCheckToo);
    d.CheckBoxLeveDiff->setChecked(ini.LeaveFramesDifference);
    d.CheckBoxKursorWDol->setChecked(ini.AfterInsertCursorDown);
    // The text shown is shortened from the stored number, so ApplyOptionsDialog takes the field
    // back only if the user changed it. Reading an untouched text would lose digits.
    SetFieldText(d.EditDefShow50, decimalText(ini.Among50Chars));
    SetFieldText(d.EditDefShowAdd, decimalText(ini.AdditionalPlus));
    d.CheckBoxAttachMovieInfo->setChecked(ini.AttachMovieInfo);
    // Page 3.
    d.CheckBoxAutoSubOpen->setChecked(ini.AutoOpenSubtitle);
    d.CheckBoxAutoSubOpenAny->setChecked(ini.AutoOpenSubtitleAnyFile);
    d.CheckBoxSubVer->setChecked(ini.CheckForOtherSub);
    d.CheckBoxAutoSub->setChecked(ini.AutoShowSubtitles);
    d.CheckBoxDontLoadAtReader->setChecked(ini.DontShowSubsWhenSubsReader);
    d.CheckBoxDostosujWiersze->setChecked(ini.SubtitleAdjust);
    d.CheckBoxInterprMDVD->setChecked(ini.Let_mDVDswitches);
    d.CheckBoxNotSorted->setChecked(ini.InfoNotSortSub);
    d.CheckBoxItalicSlash->setChecked(ini.LetItalic);
    d.CheckBoxItalicAster->setChecked(ini.LetItalicAster);
    d.CheckBoxItalicHash->setChecked(ini.LetItalicHash);
    d.EditSubDiff->setText(QString::number(ini.HideTimeDifferent));
    // Taken from the running timer and not from DelaySubtitleOn; ApplyOptionsDialog brings the two
    // together again.
    d.EditOpoznienieWlNap->setText(QString::number(m_window->NewTextTimer().interval()));
    // Page 4.
    const QFont font = m_window->SubtitleFontLabel().font();
    // The hidden truth about the subtitle font is the label's font, which ApplyOptionsDialog also
    // changes first and then copies into the settings.
    d.ComboBoxFont->setEditText(font.family());
    d.ComboBoxSize->setEditText(QString::number(font.pointSize()));
    d.CheckBoxBoldFS->setChecked(font.bold());
    d.SelectCharset(ini.FontsCharset);
    // Remembered after the selection, so that what the filling itself did does not count as a
    // change by the user.
    RememberFilled(d.ComboBoxCharset);
    (ini.ScalledFonts == 0   ? d.RadioButtonFntSizConst
     : ini.ScalledFonts == 2 ? d.RadioButtonFntSizMovie
                             : d.RadioButtonFntSizIndWindow)
        ->setChecked(true);
    // The smallest size for scaled fonts; if its text cannot be read later, the stored one is
    // kept.
    d.EditMinFontSize->setText(QString::number(ini.ScalledFonts_MinSize));
    d.SetExampleColours(colourOf(ini.FontColor), colourOf(ini.FontOutlineColor));
    (ini.SubtitlesAnchorKind == 1   ? d.RadioButtonSubAnchorTopMovie
     : ini.SubtitlesAnchorKind == 2 ? d.RadioButtonSubAnchorScreen
     : ini.SubtitlesAnchorKind == 3 ? d.RadioButtonSubAnchorTopScreen
                                    : d.RadioButtonSubAnchorMovie)
        ->setChecked(true);
    // One flag drives both buttons of a pair. When applying, only the Bottom and Left buttons are
    // read, and the other one of each pair is implied.
    d.RadioButtonSubAlignBottom->setChecked(ini.SubtitlesAlignedToBottom);
    d.RadioButtonSubAlignUp->setChecked(!ini.SubtitlesAlignedToBottom);
    d.RadioButtonSubAlignLeft->setChecked(ini.SubtitlesAlignedToLeft);
    d.RadioButtonSubAlignCenter->setChecked(!ini.SubtitlesAlignedToLeft);
    // Page 5.
    d.CheckBoxAutoPlay->setChecked(ini.AutoPlayMovie);
    d.CheckBoxUseIndividualIni->setChecked(ini.UseIndividualMovieIniFile);
    d.EditLen->setText(QString::number(ini.MinLengthToIndividualMovieIniFile));
    d.CheckBoxInSubsDir->setChecked(ini.CreateIniOnlyInSubsDir);
    d.CheckBoxIndivINIHidden->setChecked(ini.CreateHiddenINIFiles);
    d.CheckBoxCloseForMovie->setChecked(ini.AutoCloseProgramAfterMovieEnd);
    d.EditCloseLen->setText(QString::number(ini.AutoCloseMaxMovieLenght));
    d.CheckBoxCloseJustCmdLine->setChecked(ini.AutoCloseProgramOnlyFromCmdLine);
    d.CheckBoxNextVolCheck->setChecked(ini.CheckNextVol);
    d.CheckBoxNextVolCheckCDDrive->setChecked(ini.CheckNextVolForOtherCDROMs);
    d.CheckBoxNextVolCheckOtherDrive->setChecked(ini.CheckNextVolForOtherHDDs);
    d.CheckBoxNextVolCheckSerials->setChecked(ini.CheckBoxNextVolCheckSerials);
    d.CheckBoxNextVolCheckDirsNum->setChecked(ini.CheckBoxNextVolCheckDirsNum);
    d.CheckBoxLastPos->setChecked(ini.RestorePosition);
    SetFieldText(d.EditBackward, decimalText(ini.CustomerBackward));
    SetFieldText(d.EditForward, decimalText(ini.CustomerForward));
    d.CheckBoxPauseOnMinimize->setChecked(ini.PauseOnMinimize);
    d.CheckBoxOnDialog->setChecked(ini.isPauseOnModalWindow);
    d.CheckBoxPauseOnDeactivate->setChecked(ini.PauseOnDeactivate);
    // Page 6.
    d.CheckBoxAutoFS->setChecked(ini.AutoFullScreenMenu);
    d.CheckBoxAutoFSCommandLine->setChecked(ini.AutoFullScreen);
    (ini.KindOfResChange == 2   ? d.RadioButtonAutoChange
     : ini.KindOfResChange == 1 ? d.RadioButtonChangeTo
                                : d.RadioButtonDontChange)
        ->setChecked(true);
    // A stored size the screen does not offer cannot be selected here. Remembering the box as it
    // then stands lets that size survive an OK that did not touch it.
    SelectResolutionItem(d.ComboBoxRes, ini.ChangeXRes, ini.ChangeYRes);
    RememberFilled(d.ComboBoxRes);
    d.CheckBoxNoMoreRes->setChecked(ini.NoMoreThen);
    SelectResolutionItem(d.ComboBoxNoMoreRes, ini.NoMoreXRes, ini.NoMoreYRes);
    RememberFilled(d.ComboBoxNoMoreRes);
    (ini.KindOfColChange == 1 ? d.RadioButtonColMaxBpp : d.RadioButtonColDontChange)->setChecked(true);
    d.CheckBoxFSSubCursor->setChecked(ini.OnFSExitCursorOnCurrentSubtitle);
    d.CheckBoxFS_Windowed->setChecked(ini.RestoreFullScreen);
    // Page 7.
    d.CheckBoxAuto100Perc->setChecked(ini.Auto100);
    d.CheckBoxSet43RatioInSVCD->setChecked(ini.Set43RatioInSVCD);
    d.CheckBoxSBframe->setChecked(ini.ShowFrameStatus);
    d.CheckBoxSBmpl2->setChecked(ini.ShowMPL2Status);
    d.CheckBoxSBtime->setChecked(ini.ShowTimeStatus);
    d.EditSBwidth->setText(QString::number(ini.StatusBarWidth));
    // The message window's own position wins while the window exists; the setting is the fallback.
    const int position = FormMessage ? FormMessage->Position : ini.MessageBoxPos;
    (position == 0   ? d.RadioButtonMBPDontDisplay
     : position == 1 ? d.RadioButtonMBPCentered
                     : d.RadioButtonMBPTopRight)
        ->setChecked(true);
    d.EditFSInfoFontSize->setText(QString::number(ini.FSMessageFontSize));
    // Stored in milliseconds, shown in seconds: 2500 appears as 2.5.
    SetFieldText(d.EditOSDDelay, decimalText(ini.OSDDelay * 0.001));
    d.CheckBoxMessageInWindowed->setChecked(ini.DisplayHelpfulMessages);
    // This pair is kept in the application info and not in the settings, and ApplyOptionsDialog
    // writes it back there.
    d.CheckBoxSimpleTransorm->setChecked(m_context.app.SimpleTransform);
    d.CheckBoxSimpleTransFS->setChecked(m_context.app.SimpleTransformFSOnly);
    d.CheckBoxStopPlaying->setChecked(ini.StopPlayingOnMovieResize);
    d.CheckBoxShowRectLines->setChecked(ini.ShowAdditionalRectangles);
    // The panel's present state wins over the setting when there is a panel.
    d.CheckBoxTransparentPanel->setChecked(FormControlPanel ? FormControlPanel->GetTransparent()
                                                            : ini.CtrlPanelTransparent);
    // Tested because the number indexes the array. For one outside 0 to 3 no button is set here,
    // and if none is checked at OK the stored number stays.
    if (ini.TrayIcon >= 0 && ini.TrayIcon <= 3)
        d.RadioButtonTray[size_t(ini.TrayIcon)]->setChecked(true);
    // Page 8.
    d.CheckBoxMenuBreackable->setChecked(ini.MenuBreackable);
    d.CheckBoxSkinMenu->setChecked(ini.UseSkinOnMenu);
    d.CheckBoxTBCaptions->setChecked(ini.ToolBarCaptions);
    // The theme is stored by its name and compared with entries 0 and 2; any other name shows
    // entry 1. As the box is remembered in that state, such a name is not replaced unless the user
    // picks an entry.
    d.ComboBoxTBStyle->setCurrentIndex(ini.Theme == d.ComboBoxTBStyle->itemText(0)   ? 0
                                       : ini.Theme == d.ComboBoxTBStyle->itemText(2) ? 2
                                                                                     : 1);
    RememberFilled(d.ComboBoxTBStyle);
    d.ComboBoxSelectIcons->addItems(ListIconThemes());
    int icons = 0;
    // IconsTheme 0 stands for entry 0. For a positive one the theme is searched by name from entry
    // 1 on, and this needs at least one entry beyond the first.
    if (ini.IconsTheme > 0 && d.ComboBoxSelectIcons->count() > 1) {
        // The fallback when the stored name matches nothing, for instance after the theme was
        // removed: entry 1 is shown.
        icons = 1;
        for (int i = 1; i < d.ComboBoxSelectIcons->count(); ++i)
            if (d.ComboBoxSelectIcons->itemText(i).compare(ini.ExternalIconTheme, Qt::CaseInsensitive) == 0) {
                icons = i;
                break;
            }
    }
    d.ComboBoxSelectIcons->setCurrentIndex(icons);
    // Remembered after the fallback has been chosen, so an unknown theme name stays stored while
    // the box is untouched.
    RememberFilled(d.ComboBoxSelectIcons);
    // Page 9: the checks are set when the dialog is shown.
    d.SetExtraTypes(ini.Association);
}

// Works in the order of the numbered steps: a setting is written before the window or timer that
// depends on it is refreshed, the engine options follow once the settings are complete, and saving
// comes after that. The dialog is only read. A new option belongs before the engine and saving
// steps, or it misses both.
void OptionsCommands::ApplyOptionsDialog(const TFormUstawienia& d)
{
    TIni& ini = m_context.settings;
    TAppInfo& app = m_context.app;
    SubtitleEditor& editor = m_context.editor;
    // 1. The store choice, recorded at once; a choice that cannot be recorded stays as it
    // was, so this run and the next start read the same store.
    const bool oldRegistry = ini.Keep_Settings_in_system_Registry;
    // The old value is kept beside the new one because the setting is overwritten below and
    // storeSwitched needs both.
    const bool newRegistry = d.CheckBoxKeepSettingsInRegistry->isChecked();
    QString storeError;
    bool storeSwitched = false;
    if (SettingsStore::writeStoreChoice(oldRegistry, newRegistry, &storeError, ini.LanguageFile)) {
        // True only when the choice was recorded and really differs; it decides near the end
        // whether the new store has to be filled.
        storeSwitched = oldRegistry != newRegistry;
        ini.Keep_Settings_in_system_Registry = newRegistry;
    } else {
        // The failure is told to the user and the other options are still applied.
        app.MessageBox(LangStr[LangId::FileSubstituteError] + QStringLiteral("\n\n") + storeError,
                            LangStr[LangId::CaptionError], MsgBox::IconError);
    }

    // 2. Placement of the subtitles.
    ini.SubtitlesAlignedToLeft = d.RadioButtonSubAlignLeft->isChecked();
    ini.SubtitlesAlignedToBottom = d.RadioButtonSubAlignBottom->isChecked();
    // The order is the stored number: 0 movie, 1 top of movie, 2 screen, 3 top of screen, as
    // FillOptionsDialog maps them.
    const std::array<QRadioButton*, 4> anchors{d.RadioButtonSubAnchorMovie, d.RadioButtonSubAnchorTopMovie,
                                               d.RadioButtonSubAnchorScreen, d.RadioButtonSubAnchorTopScreen};
    // With no button checked the stored kind stays.
    if (const int anchor = checkedIndex(anchors); anchor >= 0)
        ini.SubtitlesAnchorKind = anchor;

    // 3. The window's drawing waits until everything is applied, on every way out.
    QWidget& window = m_context.window;
    window.setUpdatesEnabled(false);
    // Enabling the updates again also schedules a repaint, so what changed in between appears in
    // one go.
    const auto release = qScopeGuard([&window] { window.setUpdatesEnabled(true); });

    // 4. The extra types in the dialog's order, unless they are the stored ones: their
    // order is the one the stored list keeps (a type's place in it is its number).
    if (const QStringList extra = d.ExtraTypes(); !SameEntries(extra, ini.Association))
        ini.Association = extra;
    ini.FontColor = valueOf(d.ExampleTextColour());                             // 5
    ini.FontOutlineColor = valueOf(d.ExampleBackgroundColour());
    ini.AutoShowSubtitles = d.CheckBoxAutoSub->isChecked();                     // 6
    ini.AutoPlayMovie = d.CheckBoxAutoPlay->isChecked();
    ini.FocusNaPoleEdycyjne = d.CheckBoxOgniskoNaRichEdit->isChecked();
    // Starts from the editor's present font, so attributes the dialog does not offer are carried
    // over.
    QFont editorFont = editor.font();                                         // 7
    // A text that is no whole number keeps the present size.
    editorFont.setPointSize(ReadWhole(d.EditEditorFontSize->text(), editorFont.pointSize()));
    editorFont.setFamily(d.ComboBoxEditorFonts->currentText());
    editor.setFont(editorFont);
    // Copied from the font and not from the fields, so the settings hold what the editor was
    // given.
    ini.EditorFontSize = editorFont.pointSize();
    ini.EditorFontName = editorFont.family();
    // 8. Always a finite number: the lenient reading gives 0 for what is no number. A
    // decimal field left as it was shown keeps the digits it does not show, here and below.
    if (ChangedSinceFilled(d.EditSzybkoscReakcji))
        ini.ReactionSpeed = ReadDecimal(d.EditSzybkoscReakcji->text().replace(u',', u'.'));
    ini.ReactionForEndFrameToo = d.CheckBoxKoncowaReakcja->isChecked();         // 9
    ini.ReactionForDelayCheckToo = d.CheckBoxReakcjaPrzyOpoznieniu->isChecked();
    ini.AutoFullScreen = d.CheckBoxAutoFSCommandLine->isChecked();
    ini.AutoFullScreenMenu = d.CheckBoxAutoFS->isChecked();
    ini.SubtitlesFolder = d.EditKatalogZNapisami->text();
    ini.MoviesFolder = d.EditKatalogZFilmami->text();
    ini.CheckForOtherSub = d.CheckBoxSubVer->isChecked();
    ini.LeaveFramesDifference = d.CheckBoxLeveDiff->isChecked();
    ini.AutoOpenSubtitle = d.CheckBoxAutoSubOpen->isChecked();
    ini.AutoOpenSubtitleAnyFile = d.CheckBoxAutoSubOpenAny->isChecked();
    ini.AfterInsertCursorDown = d.CheckBoxKursorWDol->isChecked();
    ini.SubtitleAdjust = d.CheckBoxDostosujWiersze->isChecked();
    ini.RestorePosition = d.CheckBoxLastPos->isChecked();
    ini.ResumeWhenCrashed = d.CheckBoxResumeWhenCrash->isChecked();
    ini.CheckNextVol = d.CheckBoxNextVolCheck->isChecked();
    QTimer& newText = m_window->NewTextTimer();
    // An unreadable text gives 0. The setting is then read back from the timer, so both hold the
    // same delay.
    newText.setInterval(ReadWhole(d.EditOpoznienieWlNap->text(), 0));          // 10
    ini.DelaySubtitleOn = newText.interval();
    ini.CreateBackupFile = d.CheckBoxCreateBackupFile->isChecked();             // 11
    // An unreadable count becomes 10 here, not the stored count.
    ini.BackupFileCount = ReadWhole(d.EditBakCount->text(), 10);
    ini.InfoNotSortSub = d.CheckBoxNotSorted->isChecked();
    ini.Auto100 = d.CheckBoxAuto100Perc->isChecked();
    // An untouched field keeps the stored number with its hidden digits, and the stored number is
    // also the fallback for an unreadable text.
    if (ChangedSinceFilled(d.EditBackward))                                     // 12
        ini.CustomerBackward = TAppInfo::StrToFloatDot(d.EditBackward->text(), ini.CustomerBackward);
    if (ChangedSinceFilled(d.EditForward))
        ini.CustomerForward = TAppInfo::StrToFloatDot(d.EditForward->text(), ini.CustomerForward);
    // Comes after both rewind lengths are stored, so the captions are made from the new ones.
    m_window->UpdateUserRewindCaptions();
    ini.UseIndividualMovieIniFile = d.CheckBoxUseIndividualIni->isChecked();    // 13
    // A length left unchecked while its box was off keeps the stored one when it is no
    // whole number of minutes.
    ini.MinLengthToIndividualMovieIniFile =
        std::max(0, ReadWhole(d.EditLen->text(), ini.MinLengthToIndividualMovieIniFile));
    ini.OnFSExitCursorOnCurrentSubtitle = d.CheckBoxFSSubCursor->isChecked();
    ini.CheckNextVolForOtherCDROMs = d.CheckBoxNextVolCheckCDDrive->isChecked();
    ini.CheckNextVolForOtherHDDs = d.CheckBoxNextVolCheckOtherDrive->isChecked();
    ini.CheckBoxNextVolCheckSerials = d.CheckBoxNextVolCheckSerials->isChecked();
    ini.CheckBoxNextVolCheckDirsNum = d.CheckBoxNextVolCheckDirsNum->isChecked();
    ini.StopPlayingOnMovieResize = d.CheckBoxStopPlaying->isChecked();
    ini.AutoCloseProgramAfterMovieEnd = d.CheckBoxCloseForMovie->isChecked();
    ini.AutoCloseProgramOnlyFromCmdLine = d.CheckBoxCloseJustCmdLine->isChecked();
    ini.AutoCloseMaxMovieLenght = ReadWhole(d.EditCloseLen->text(), 10);
    ini.ShowAdditionalRectangles = d.CheckBoxShowRectLines->isChecked();
    ini.RestoreFullScreen = d.CheckBoxFS_Windowed->isChecked();
    // The order is the stored number: 0 constant, 1 with the window, 2 with the movie.
    const std::array<QRadioButton*, 3> scaling{d.RadioButtonFntSizConst, d.RadioButtonFntSizIndWindow,
                                               d.RadioButtonFntSizMovie};
    // With no button checked the -1 is raised to 0, the constant size.
    ini.ScalledFonts = std::max(0, checkedIndex(scaling));                      // 14
    ini.ScalledFonts_MinSize = ReadWhole(d.EditMinFontSize->text(), ini.ScalledFonts_MinSize);
    ini.AttachMovieInfo = d.CheckBoxAttachMovieInfo->isChecked();
    ini.CreateIniOnlyInSubsDir = d.CheckBoxInSubsDir->isChecked();
    ini.OnEditorCursorToCurLine = d.CheckBoxEditorOnCurLine->isChecked();
    // An unreadable size becomes 18, which is then both stored and shown.
    ini.FSMessageFontSize = ReadWhole(d.EditFSInfoFontSize->text(), 18);        // 15
    if (FormMessage)
        FormMessage->SetFontScale(ini.FSMessageFontSize);
    ini.Let_mDVDswitches = d.CheckBoxInterprMDVD->isChecked();                  // 16
    app.SimpleTransform = d.CheckBoxSimpleTransorm->isChecked();
    app.SimpleTransformFSOnly = d.CheckBoxSimpleTransFS->isChecked();
    ini.RestoreVolume = d.CheckBoxRestoreVolume->isChecked();
    ini.HideTimeDifferent = ReadWhole(d.EditSubDiff->text(), ini.HideTimeDifferent);
    ini.CreateHiddenINIFiles = d.CheckBoxIndivINIHidden->isChecked();
    ini.AutoSaveEnabled = d.CheckBoxAutoSave->isChecked();
    ini.AutoSaveInterval = ReadWhole(d.EditAutoSave->text(), ini.AutoSaveInterval);
    // Called after both the switch and the interval are stored, since it reads them from the
    // settings.
    ApplyAutoSaveTimer();
    // 17. Cut to whole milliseconds; the dialog lets through at least one.
    if (ChangedSinceFilled(d.EditOSDDelay)) {
        // The fallback is the stored delay turned into seconds, so 2500 goes in as 2.5 and comes
        // back as 2500.
        const double osd = TAppInfo::StrToFloatDot(d.EditOSDDelay->text(), ini.OSDDelay * 0.001);
        // 0.0004 seconds would be cut to 0, and a QTimer with interval 0 fires as soon as the
        // event loop is free; 1 is the floor.
        ini.OSDDelay = std::max(1, wholeMilliseconds(osd));
    }
    if (FormMessage)
        FormMessage->Timer1->setInterval(ini.OSDDelay);
    ini.DontShowSubsWhenSubsReader = d.CheckBoxDontLoadAtReader->isChecked();   // 18
    ini.PauseOnMinimize = d.CheckBoxPauseOnMinimize->isChecked();
    ini.Set43RatioInSVCD = d.CheckBoxSet43RatioInSVCD->isChecked();
    ini.isPauseOnModalWindow = d.CheckBoxOnDialog->isChecked();
    ini.GSpotPath = d.EditGSpotDir->text();
    ini.PauseOnDeactivate = d.CheckBoxPauseOnDeactivate->isChecked();
    ini.KindOfShutDown = d.ComboBoxShutDownKind->currentIndex();
    app.Priority = PriorityOfIndex(d.ComboBoxPriority->currentIndex());   // 19
    Platform().priority->setPriorityClass(app.Priority);
    ini.ShowFrameStatus = d.CheckBoxSBframe->isChecked();                       // 20
    ini.ShowMPL2Status = d.CheckBoxSBmpl2->isChecked();
    ini.ShowTimeStatus = d.CheckBoxSBtime->isChecked();
    ini.StatusBarWidth = ReadWhole(d.EditSBwidth->text(), ini.StatusBarWidth);
    // Run after the three switches and the width are stored, so the panels are laid out by the new
    // values.
    m_window->LayoutStatusPanels();
    // Here the fallback for an unreadable text is a fixed 3.0, and 2.0 for the next field, not the
    // stored value. Both are kept as float.
    if (ChangedSinceFilled(d.EditDefShow50))                                    // 21
        ini.Among50Chars = float(TAppInfo::StrToFloatDot(d.EditDefShow50->text(), 3.0));
    if (ChangedSinceFilled(d.EditDefShowAdd))
        ini.AdditionalPlus = float(TAppInfo::StrToFloatDot(d.EditDefShowAdd->text(), 2.0));
    ini.DisplayHelpfulMessages = d.CheckBoxMessageInWindowed->isChecked();      // 22
    if (FormControlPanel)                                                       // 23
        FormControlPanel->SetTransparent(d.CheckBoxTransparentPanel->isChecked());
    // Outside the condition, so the choice is stored even when there is no control panel to show
    // it.
    ini.CtrlPanelTransparent = d.CheckBoxTransparentPanel->isChecked();
    if (FormNapis1)                                                             // 24
        FormNapis1->SetColors(ini.FontColor, ini.FontOutlineColor, ini.TransparentFonts);
    QLabel& subtitleFontLabel = m_window->SubtitleFontLabel();
    // A copy of the label's font is changed and put back, so attributes the dialog does not offer
    // stay.
    QFont subtitleFont = subtitleFontLabel.font();                              // 25
    subtitleFont.setFamily(d.ComboBoxFont->currentText());
    // An unreadable size becomes 24.
    subtitleFont.setPointSize(ReadWhole(d.ComboBoxSize->currentText(), 24));
    subtitleFont.setBold(d.CheckBoxBoldFS->isChecked());
    subtitleFontLabel.setFont(subtitleFont);
    ini.FontsName = subtitleFont.family();
    ini.FontsSize = subtitleFont.pointSize();
    ini.FontsBold = subtitleFont.bold();
    // A script the list does not offer stays while the list is left as it was shown;
    // likewise a display size the screen does not list, a toolbar style and an icon theme.
    if (ChangedSinceFilled(d.ComboBoxCharset))
        ini.FontsCharset = d.GetSelectedCharset();
    // Has to follow both the label's new font and the character set; run earlier, it would work
    // with the old ones.
    m_window->ApplySubtitleFont();
    if (FormNapis1)
        FormNapis1->SetElevation(ini.SubtitlesElevation, ini.TransparentFonts);
    // The numbers match those FillOptionsDialog reads: 0 none, 1 centred, 2 top right. The last is
    // also the result when none is checked.
    ini.MessageBoxPos = d.RadioButtonMBPDontDisplay->isChecked() ? 0            // 26
                        : d.RadioButtonMBPCentered->isChecked()  ? 1
                                                                 : 2;
    if (FormMessage)
        FormMessage->Position = ini.MessageBoxPos;
    ini.Unrecognized = d.CheckBoxHighlBad->isChecked();                         // 27
    ini.Unsorted = d.CheckBoxHighlNotSort->isChecked();
    ini.LightUpBrieflySubtitles = d.CheckBoxHighlGray->isChecked();
    ini.GreenBrieflySubtitles = d.CheckBoxHighGreen->isChecked();
    // 2 is automatic, 1 a chosen resolution, and anything else 0, no change.
    ini.KindOfResChange = d.RadioButtonAutoChange->isChecked() ? 2              // 28
                          : d.RadioButtonChangeTo->isChecked() ? 1
                                                               : 0;
    // While the box is as it was filled, both stored numbers stay, even for a size that is not in
    // the list.
    if (ChangedSinceFilled(d.ComboBoxRes))
        ParseResolutionItem(d.ComboBoxRes, ini.ChangeXRes, ini.ChangeYRes);
    ini.NoMoreThen = d.CheckBoxNoMoreRes->isChecked();
    if (ChangedSinceFilled(d.ComboBoxNoMoreRes))
        ParseResolutionItem(d.ComboBoxNoMoreRes, ini.NoMoreXRes, ini.NoMoreYRes);
    ini.KindOfColChange = d.RadioButtonColMaxBpp->isChecked() ? 1 : 0;
    ini.LetItalic = d.CheckBoxItalicSlash->isChecked();                         // 29
    ini.LetItalicAster = d.CheckBoxItalicAster->isChecked();
    ini.LetItalicHash = d.CheckBoxItalicHash->isChecked();
    // The visibility is put on the actions themselves and no settings field is written here. A
    // button the main window does not have is skipped.
    for (const auto& t : ToolbarBoxes)                                          // 30
        if (QAction* button = itemOf(m_context.window, t.button))
            button->setVisible(d.CheckBoxTB[size_t(t.box - 1)]->isChecked());
    ini.MenuBreackable = d.CheckBoxMenuBreackable->isChecked();                 // 31
    ini.UseSkinOnMenu = d.CheckBoxSkinMenu->isChecked();
    if (ChangedSinceFilled(d.ComboBoxTBStyle))
        ini.Theme = d.ComboBoxTBStyle->currentText();
    ini.ToolBarCaptions = d.CheckBoxTBCaptions->isChecked();
    if (ChangedSinceFilled(d.ComboBoxSelectIcons)) {                            // 32
        const int icons = d.ComboBoxSelectIcons->currentIndex();
        // Entries from 2 on are also stored as 1, and the name tells them apart: choosing entry 3
        // stores 1 and the text of entry 3. FillOptionsDialog finds the entry again by that name.
        ini.IconsTheme = icons < 2 ? icons : 1;
        ini.ExternalIconTheme = d.ComboBoxSelectIcons->currentText();
    }
    // Called whether or not the icon box changed, and placed after the theme, the toolbar captions
    // and the icon choice are stored.
    m_window->ApplyIconTheme();
    // The array's index is the stored number; with none checked the old number stays.
    if (const int tray = checkedIndex(d.RadioButtonTray); tray >= 0)            // 33
        ini.TrayIcon = tray;
    // Only number 3 has the icon shown from here; with the others an icon that is present is taken
    // away.
    m_window->ShowTrayIcon(ini.TrayIcon == 3);
    m_window->ApplySubtitleFont();                                              // 34
    if (FormNapis1)
        FormNapis1->SetElevation(ini.SubtitlesElevation, ini.TransparentFonts);
    // The engine works with the options from now on, through the function loading uses.
    ApplyEngineOptions(m_context.engine.Options, ini, app);
    // Asked for after the engine has received its options, so the subtitles are matched again
    // under the new ones.
    m_window->ResyncSubtitles();                                                // 35

    // The settings fields have been written by this point; a field set after this line would miss
    // the save.
    m_settings.SaveSessionSettings();                                            // 36
    // An extra save, made only when the user ticked the box, and separate from the session's save
    // above.
    if (d.CheckBoxSaveAsDefault->isChecked())                                   // 37
        m_settings.SaveSettingsOrTell(true, false, true);
    // A new store starts with every setting, so nothing the user set is lost by the move.
    if (storeSwitched)
        m_settings.SaveSettingsOrTell(true, true, false);
    // Brought into line with the setting at every OK and not just when it changed, so an entry
    // that went missing or was left behind is put right.
    if (ini.ResumeWhenCrashed)                                                  // 38
        CrashResumeEntry::current().set();
    else
        CrashResumeEntry::current().remove();

    // Drawing of the window is still held back here; the guard releases it when the function
    // returns.
    m_window->LayoutVideoWindow();                                              // 39
    // The highlighting switches may have changed while the text did not, so the editor has to be
    // told to paint again.
    editor.viewport()->update();
}

// Takes the interval and the switch from the settings, so they have to be stored before the call.
// The stored interval is not corrected: a stored 0 stays 0 while the timer uses one minute.
void OptionsCommands::ApplyAutoSaveTimer()
{
    const TIni& ini = m_context.settings;
    // The interval is turned from minutes into milliseconds. The upper bound gives 35000 * 60000 =
    // 2100000000, which still fits an int, whose largest value is 2147483647; 36000 minutes would
    // not.
    QTimer& timer = m_window->AutoSaveTimer();
    // At least a minute, and no interval beyond what a timer can hold.
    timer.setInterval(qBound(1, ini.AutoSaveInterval, 35000) * 60000);
    // start() on a running timer begins the countdown anew, so each OK in the dialog puts the next
    // automatic save a full interval away.
    if (ini.AutoSaveEnabled)
        timer.start();
    else
        timer.stop();
}

// --- The main window's side ------------------------------------------------------------

namespace {

// Gives OptionsCommands the few parts of the main window it works on, so that class needs no
// TFormTavimor of its own. It holds only a reference, and the main window has to outlive it.
class WindowOfOptions final : public OptionsWindow {
public:
    explicit WindowOfOptions(TFormTavimor& window)
        : w(window)
    {
    }
    // Hands out the label itself and not a copy, so a font set through the reference changes the
    // main window. The label has to exist, as the pointer is not tested; the same goes for the two
    // timers.
    QLabel& SubtitleFontLabel() const override { return *w.LabelSubFnt; }
    void ApplySubtitleFont() override { w.Display->ApplySubtitleFont(); }
    QTimer& NewTextTimer() const override { return *w.TimerNowyTekst; }
    QTimer& AutoSaveTimer() const override { return *w.TimerAutoSave; }
    void UpdateUserRewindCaptions() override { w.Views->UpdateUserRewindCaptions(); }
    void LayoutStatusPanels() override { w.Toolbars->LayoutStatusPanels(); }
    void ApplyIconTheme() override { w.Toolbars->ApplyIconTheme(); }
    void ShowTrayIcon(bool shown) override
    {
        // Removed first in either case, so asking twice for the icon does not add a second one.
        w.System->RemoveTrayIcon();
        if (shown)
            w.System->AddTrayIcon();
    }
    void ResyncSubtitles() override { w.Display->RequestResync(); }
    void LayoutVideoWindow() override { w.Picture->LayoutVideoWindow(true); }

private:
    TFormTavimor& w;
};

} // namespace

// The main window's Settings object must exist before this call, because it is dereferenced here
// and kept by reference. The options commands take over the WindowOfOptions made for them.
std::unique_ptr<OptionsCommands> MakeWindowOptionsCommands(TFormTavimor& window)
{
    return std::make_unique<OptionsCommands>(window.Context(), window.Screen, *window.Settings,
                                             std::make_unique<WindowOfOptions>(window));
}

void TFormTavimor::Ustawieniaprogramu1Click(QObject* sender)
{
    // The sender's name decides which form of the dialog opens: the subtitle options item asks for
    // the font page alone. A null sender or any other item opens the whole dialog.
    Options->ShowDialog(sender && sender->objectName() == QLatin1String("TBXOpcjenapisw1"));
}

void TFormTavimor::Opcjenapisw1Click()
{
    // Passes the named item as the sender, so this command takes the font page path above. If the
    // item is not found, the null sender opens the whole dialog instead.
    Ustawieniaprogramu1Click(itemOf(*this, "TBXOpcjenapisw1"));
}
