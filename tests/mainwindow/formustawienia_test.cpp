// The options dialog on its own: the checks of OK page by page, the dependent controls,
// the page switch, the extra file types with their extension check, and the file
// associations brought in line with page 9.
#include "mainwindow/dialogs/formustawienia.h"

#include "language/langstr.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "dialogoutcome.h"
#include "platform/filetypes.h"
#include "playback/moviefiles.h"
#include "settings/settingkeys.h"
#include "support/fakeplatform.h"
#include "support/tempdir.h"
#include "support/tempsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <functional>
#include <string_view>
#include <gtest/gtest.h>

namespace {

// Stands for the player itself: file types registered to this path count as its own, and the
// expected register calls end with it.
const QString Program = QStringLiteral("/opt/tavimor/tavimor");

// A dialog whose every checked field holds a valid value.
class OptionsDialog : public ::testing::Test {
protected:
    // Also called directly by the field checks to bring back valid values between cases. It sets
    // the text fields alone, so check boxes and folder fields have to be reset separately.
    void SetUp() override
    {
        d.EditEditorFontSize->setText("10");
        d.EditBakCount->setText("10");
        d.EditAutoSave->setText("10");
        d.EditOpoznienieWlNap->setText("10");
        d.EditSubDiff->setText("4");
        d.ComboBoxSize->setEditText("24");
        d.EditMinFontSize->setText("8");
        d.EditBackward->setText("3");
        d.EditForward->setText("3");
        d.EditLen->setText("20");
        d.EditCloseLen->setText("10");
        d.EditDefShow50->setText("3");
        d.EditDefShowAdd->setText("2");
        d.EditOSDDelay->setText("1.5");
        d.EditSBwidth->setText("100");
        d.EditFSInfoFontSize->setText("18");
    }
    // Runs the handler directly and tells from the dialog's result whether OK was accepted. That
    // result outlives the call, so a test that presses more than once clears it first.
    bool pressOk()
    {
        d.ButtonOKClick();
        return d.result() == TFormUstawienia::ResultYes;
    }

    // The order of these members matters: the fake platform and the settings exist before the
    // dialog is built on them and are destroyed after it.
    ScopedFakePlatform platform;
    TAppInfo app = quietAppInfo();
    TFormUstawienia d{Program, nullptr, &app};
};

TEST_F(OptionsDialog, ValidFieldsCloseWithYes)
{
    EXPECT_TRUE(pressOk());
    // -1 means that no warning was given.
    EXPECT_EQ(d.LastWarning(), -1);
}

// Each case spoils one field of an otherwise valid dialog. OK must then refuse, give that field's
// warning and turn to the page that holds it.
TEST_F(OptionsDialog, EachFieldIsCheckedInOrderOnItsPage)
{
    QTemporaryDir dir;
    // The name lies inside the temporary folder but is never created, so the path is well formed
    // and still missing.
    const QString missing = dir.filePath("missing");
    const struct {
        const char* how;
        std::function<void(TFormUstawienia&)> set;
        int warning;
        int page;
    } cases[] = {
        {"editor font 5", [](auto& d) { d.EditEditorFontSize->setText("5"); }, LangId::FntSize, 1},
        {"editor font 23", [](auto& d) { d.EditEditorFontSize->setText("23"); }, LangId::FntSize, 1},
        {"backups 0 while off", [](auto& d) { d.CheckBoxCreateBackupFile->setChecked(false);
                                              // Switching backups off does not lift the check: a
                                              // count of 0 is refused all the same.
                                              d.EditBakCount->setText("0"); }, LangId::IncorrectVal, 1},
        {"backups not a number", [](auto& d) { d.EditBakCount->setText("ab"); }, LangId::IncorrectVal, 1},
        {"auto-save 61 while off", [](auto& d) { d.EditAutoSave->setText("61"); }, LangId::IncorrectVal, 1},
        {"delay 0", [](auto& d) { d.EditOpoznienieWlNap->setText("0"); }, LangId::Delay, 3},
        {"delay not a number", [](auto& d) { d.EditOpoznienieWlNap->setText("x"); }, LangId::Delay, 3},
        {"gap 21 frames", [](auto& d) { d.EditSubDiff->setText("21"); }, LangId::IncorrectVal, 3},
        {"font size 3", [](auto& d) { d.ComboBoxSize->setEditText("3"); }, LangId::IncorrectVal, 4},
        {"least font 51", [](auto& d) { d.EditMinFontSize->setText("51"); }, LangId::IncorrectVal, 4},
        {"skip back 0", [](auto& d) { d.EditBackward->setText("0"); }, LangId::IncorrectVal, 5},
        {"skip forward text", [](auto& d) { d.EditForward->setText("abc"); }, LangId::IncorrectVal, 5},
        {"length -1 while used", [](auto& d) { d.CheckBoxUseIndividualIni->setChecked(true);
                                               // A text that is no number counts as a wrong length
                                               // here because the box is on; the next test shows
                                               // the same text passing with the box off.
                                               d.EditLen->setText("x"); }, LangId::IncorrectVal, 5},
        {"close length 0 while on", [](auto& d) { d.CheckBoxCloseForMovie->setChecked(true);
                                                  // The closing length of 0 is refused only through
                                                  // its ticked box, like the length above.
                                                  d.EditCloseLen->setText("0"); }, LangId::IncorrectVal, 5},
        {"50 chars 0", [](auto& d) { d.EditDefShow50->setText("0"); }, LangId::IncorrectVal, 2},
        {"extra -1", [](auto& d) { d.EditDefShowAdd->setText("-1"); }, LangId::IncorrectVal, 2},
        {"OSD 0", [](auto& d) { d.EditOSDDelay->setText("0"); }, LangId::IncorrectVal, 7},
        {"OSD below a millisecond", [](auto& d) { d.EditOSDDelay->setText("0,0004"); }, LangId::IncorrectVal, 7},
        {"OSD beyond a timer", [](auto& d) { d.EditOSDDelay->setText("1e300"); }, LangId::IncorrectVal, 7},
        {"status width 0", [](auto& d) { d.EditSBwidth->setText("0"); }, LangId::IncorrectVal, 7},
        {"message font 61", [](auto& d) { d.EditFSInfoFontSize->setText("61"); }, LangId::IncorrectVal, 7},
        {"missing subtitles folder", [&](auto& d) { d.EditKatalogZNapisami->setText(missing); },
         LangId::DirDoesntExists, 0},
        {"missing movies folder", [&](auto& d) { d.EditKatalogZFilmami->setText(missing); },
         LangId::DirDoesntExists, 0},
        {"media tool is a folder", [&](auto& d) { d.EditGSpotDir->setText(dir.path()); },
         LangId::DirDoesntExists, 0},
    };
    // One dialog serves all cases, so whatever an earlier case changed is put back first. A folder
    // left over from one case would otherwise raise its warning in the next.
    for (const auto& c : cases) {
        d.setResult(0);
        SetUp();
        d.CheckBoxUseIndividualIni->setChecked(false);
        d.CheckBoxCloseForMovie->setChecked(false);
        d.EditKatalogZNapisami->clear();
        d.EditKatalogZFilmami->clear();
        d.EditGSpotDir->clear();
        // No case expects page 8, so arriving on the right page proves that OK switched to it.
        d.SelectOptionsPage(8);
        c.set(d);
        EXPECT_FALSE(pressOk()) << c.how;
        EXPECT_EQ(d.LastWarning(), c.warning) << c.how;
        EXPECT_EQ(d.CurrentPage(), c.page) << c.how;
        EXPECT_TRUE(platform.fileTypes.calls.isEmpty()) << c.how; // no association changes
    }
}

TEST_F(OptionsDialog, LengthsAreCheckedOnlyWhileTheirBoxesAreOnAndDecimalCommasPass)
{
    d.CheckBoxUseIndividualIni->setChecked(false);
    // Both values here, "x" and "0", are refused in the test above while their boxes are ticked.
    d.EditLen->setText("x");
    d.CheckBoxCloseForMovie->setChecked(false);
    d.EditCloseLen->setText("0");
    // The comma is read as a decimal point, so this is 1.5 seconds and the skip below 2.5.
    d.EditOSDDelay->setText("1,5");
    d.EditBackward->setText("2,5");
    EXPECT_TRUE(pressOk());
}

// A decimal field's limit of 7 characters stops typing only: a longer value put in shows
// in full and can be shortened but not lengthened; typing over it is cut at the limit.
TEST_F(OptionsDialog, TypingLimitsStopTypingOnly)
{
    const struct {
        const char* what;
        const char* typed;    // at the end of the text; "\b" deletes the last character
        bool replacing;       // typed over the whole text
        const char* expected;
    } cases[] = {
        {"a character added", "5", false, "2.09999990463257"},
        {"one taken off, one added", "\b5", false, "2.0999999046325"},
        {"typed over", "123456789", true, "1234567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The value has 16 characters, more than twice the limit, and must arrive uncut.
        SetFieldText(d.EditDefShow50, QStringLiteral("2.09999990463257"));
        EXPECT_EQ(d.EditDefShow50->text(), "2.09999990463257");
        // The caret goes to the end so that Backspace takes off the last digit. That leaves 15
        // characters, still over 7, so the 5 typed next is refused.
        d.EditDefShow50->end(false);
        if (c.replacing)
            d.EditDefShow50->selectAll();
        // Real key events are needed, as the limit concerns typing and not setText(). The cast to
        // Qt::Key works because the key codes of digits equal their character codes.
        for (const char ch : std::string_view(c.typed))
            QTest::keyClick(d.EditDefShow50, ch == '\b' ? Qt::Key_Backspace : Qt::Key(ch), Qt::NoModifier);
        EXPECT_EQ(d.EditDefShow50->text(), QString::fromUtf8(c.expected));
    }
}

TEST_F(OptionsDialog, DependentControlsFollowTheirBoxes)
{
    // Each row is tried in both states. The flag is false for a control that disables its
    // dependent when chosen, as RadioButtonMBPDontDisplay does with the windowed message box.
    const struct {
        QAbstractButton* control;
        QWidget* dependent;
        bool enabledWhenChecked;
    } rules[] = {
        {d.CheckBoxAutoSubOpen, d.CheckBoxSubVer, true},
        {d.CheckBoxAutoSubOpen, d.CheckBoxAutoSubOpenAny, true},
        {d.CheckBoxAutoSub, d.CheckBoxDontLoadAtReader, true},
        {d.CheckBoxAutoSave, d.EditAutoSave, true},
        {d.CheckBoxCreateBackupFile, d.EditBakCount, true},
        {d.CheckBoxUseIndividualIni, d.EditLen, true},
        {d.CheckBoxUseIndividualIni, d.CheckBoxInSubsDir, true},
        {d.CheckBoxUseIndividualIni, d.CheckBoxIndivINIHidden, true},
        {d.CheckBoxCloseForMovie, d.EditCloseLen, true},
        {d.CheckBoxCloseForMovie, d.CheckBoxCloseJustCmdLine, true},
        {d.CheckBoxNextVolCheck, d.CheckBoxNextVolCheckDirsNum, true},
        {d.RadioButtonChangeTo, d.ComboBoxRes, true},
        {d.RadioButtonAutoChange, d.CheckBoxNoMoreRes, true},
        {d.RadioButtonMBPDontDisplay, d.CheckBoxMessageInWindowed, false},
        {d.CheckBoxSimpleTransorm, d.CheckBoxSimpleTransFS, true},
        {d.RadioButtonFntSizMovie, d.EditMinFontSize, true},
        {d.RadioButtonFntSizIndWindow, d.LabelMinFontSize, true},
    };
    // A radio button of an exclusive group cannot be unchecked directly. To turn one off the loop
    // checks another of its group, picked by the start of the object name, while a check box is
    // simply cleared.
    for (const auto& r : rules) {
        r.control->setChecked(true);
        EXPECT_EQ(r.dependent->isEnabled(), r.enabledWhenChecked) << qPrintable(r.dependent->objectName());
        // Another choice of the same group, or the box off.
        if (auto* radio = qobject_cast<QRadioButton*>(r.control)) {
            (radio == d.RadioButtonFntSizConst ? d.RadioButtonFntSizMovie
             : radio->objectName().startsWith("RadioButtonFntSiz") ? d.RadioButtonFntSizConst
             : radio->objectName().startsWith("RadioButtonMBP")    ? d.RadioButtonMBPCentered
                                                                   : d.RadioButtonDontChange)
                ->setChecked(true);
        } else {
            r.control->setChecked(false);
        }
        // The opposite state must follow at once, without OK or a page switch.
        EXPECT_EQ(r.dependent->isEnabled(), !r.enabledWhenChecked) << qPrintable(r.dependent->objectName());
    }
    // The cap list needs both the automatic change and its box.
    d.RadioButtonAutoChange->setChecked(true);
    d.CheckBoxNoMoreRes->setChecked(false);
    EXPECT_FALSE(d.ComboBoxNoMoreRes->isEnabled());
    d.CheckBoxNoMoreRes->setChecked(true);
    EXPECT_TRUE(d.ComboBoxNoMoreRes->isEnabled());
}

TEST_F(OptionsDialog, PageListShowsOnePageAndItsNameInTheHeader)
{
    for (int page = 0; page < TFormUstawienia::PageCount; ++page) {
        d.SelectOptionsPage(page);
        EXPECT_EQ(d.CurrentPage(), page);
        // The header takes its text from the list item, so the two cannot differ after a
        // translation.
        EXPECT_EQ(d.LabelSubject->text(), d.ListBox1->item(page)->text());
    }
    d.ListBox1->setEnabled(false); // the font-only mode still switches pages
    d.SelectOptionsPage(4);
    EXPECT_EQ(d.CurrentPage(), 4);
    // The header's gradient starts at mid grey, 0x80 or 128, in its first column.
    EXPECT_EQ(d.ImageGradient->pixmap().toImage().pixelColor(0, 5), QColor(0x80, 0x80, 0x80));
    // The steps are summed and cut, so the last column comes to about 192.
    EXPECT_NEAR(d.ImageGradient->pixmap().toImage().pixelColor(d.ImageGradient->width() - 1, 5).red(), 192, 1);
}

TEST(ExtensionCheck, AcceptsOnlyPlainShortExtensions)
{
    // Up to 16 characters pass and 17 do not, and one leading dot is taken off before counting.
    // From "..mkv" a dot remains, so it is refused. The signs _, + and - are allowed inside a name
    // but not at its start, while a digit may come first.
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {
        {"mkv", true},          {".mkv", true},     {"MP4", true},     {"a_b+c-d", true},
        {"0123456789abcdef", true}, {".0123456789abcdef", true}, {"0123456789abcdefg", false},
        {"", false},            {".", false},       {"..mkv", false},  {"mk v", false},
        {"a/b", false},         {"a;rm", false},    {"żółw", false},   {"x\n", false},
        {"-mkv", false},        {"+x", false},      {"_x", false},     {"3gp", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsUsableExtension(WithoutExtensionDot(QString::fromUtf8(c.typed))), c.accepted) << c.typed;
}

// Every extension the program itself knows passes the rule, so none of them is refused
// when typed or skipped when registered.
TEST(ExtensionCheck, AcceptsEveryBuiltInExtension)
{
    // Gathered from the program's own tables, so an extension added there later is checked here
    // without a change to the test.
    QStringList builtIn;
    for (const char* ext : MediaExtensions)
        builtIn << QString::fromLatin1(ext);
    for (const char* ext : TFormUstawienia::BuiltInTypes)
        builtIn << QString::fromLatin1(ext);
    for (const char* ext : AssociationEntries.defaults)
        builtIn << QString::fromLatin1(ext);
    // The subtitle types, the subtitle types of unpacked archives and the playlist type.
    builtIn << QStringList{"txt", "srt", "sub", "ssa", "ass", "smi", "lzp"};
    for (const QString& ext : builtIn) {
        // Both letter cases are tried because the extra list keeps a type as it was typed, such as
        // MKV.
        EXPECT_TRUE(IsUsableExtension(ext)) << ext.toStdString();
        EXPECT_TRUE(IsUsableExtension(ext.toUpper())) << ext.toStdString();
    }
}

TEST_F(OptionsDialog, ExtraTypesAreTrimmedCheckedSortedAndRefusedWhenNotPlain)
{
    d.SetExtraTypes({"ogm", "asx"});
    // The list sorts itself, whatever the order it was given.
    EXPECT_EQ(d.ExtraTypes(), QStringList({"asx", "ogm"}));
    d.EditAss->setText("  MKV \t");
    ASSERT_TRUE(d.ButtonAddAss->isEnabled());
    d.ButtonAddAssClick();
    // Sorting ignores letter case: MKV stands between asx and ogm, where a plain comparison of
    // character codes would put it first.
    EXPECT_EQ(d.ExtraTypes(), QStringList({"asx", "MKV", "ogm"}));
    // A type just added starts out ticked, so OK will register it unless the user unticks it.
    EXPECT_EQ(d.CheckListBoxAssociation->item(1)->checkState(), Qt::Checked);
    EXPECT_TRUE(d.EditAss->text().isEmpty());
    d.EditAss->setText("mkv"); // the same in other letter case
    // Duplicates are caught while typing, by disabling the button, and not by a warning after the
    // click.
    EXPECT_FALSE(d.ButtonAddAss->isEnabled());
    d.EditAss->setText(".mkv"); // the same with its dot
    EXPECT_FALSE(d.ButtonAddAss->isEnabled());

    d.EditAss->setText("a;b");
    // A name that is no plain extension leaves the button usable; the click gives the warning,
    // turns to page 9 and adds nothing.
    d.ButtonAddAssClick();
    EXPECT_EQ(d.LastWarning(), LangId::IncorrectVal);
    EXPECT_EQ(d.ExtraTypes().size(), 3);
    EXPECT_EQ(d.CurrentPage(), 9);

    // The last row is deleted, so the selection has to move up to the new last row, 1, for the
    // next deletion to have a target.
    d.CheckListBoxAssociation->setCurrentRow(2);
    d.ButtonDelAssClick();
    EXPECT_EQ(d.ExtraTypes(), QStringList({"asx", "MKV"}));
    EXPECT_EQ(d.CheckListBoxAssociation->currentRow(), 1);

    // A typed dot is left off: the list holds the name the file type is registered by.
    d.EditAss->setText(" .rmvb");
    d.ButtonAddAssClick();
    EXPECT_EQ(d.ExtraTypes(), QStringList({"asx", "MKV", "rmvb"}));
    d.EditAss->setText("-x"); // a sign first is no file type name
    d.ButtonAddAssClick();
    EXPECT_EQ(d.ExtraTypes().size(), 3);
    // A refused text stays in the field for correction, whereas an accepted one is cleared.
    EXPECT_EQ(d.EditAss->text(), QStringLiteral("-x"));
}

TEST_F(OptionsDialog, OkRegistersWhatChangedSinceShowing)
{
    // The registry is filled before the dialog is shown, because the state found at that moment is
    // what OK compares with.
    platform.fileTypes.registerType("avi", "Plik avi", Program);
    platform.fileTypes.registerType("mkv", "Plik mkv", Program);
    platform.fileTypes.registerType("wmv", "Plik wmv", "/other/player");
    // Sorted, the extra items become avi, mkv and ogm at rows 0, 1 and 2. The type avi has a box
    // as well, so it appears on the page twice.
    d.SetExtraTypes({"mkv", "ogm", "avi"});
    d.show();
    // The registrations above were logged too; clearing both lists leaves what the dialog itself
    // asks for.
    platform.fileTypes.calls.clear();
    platform.fileTypes.callThreads.clear();
    EXPECT_TRUE(d.TypeBoxes[1]->isChecked()); // avi
    EXPECT_FALSE(d.TypeBoxes[12]->isChecked()); // wmv belongs to another program

    // The extra list keeps its checks, but for a type a box stands for too: one type is
    // registered or not.
    d.ButtonZadenPlikClick();
    EXPECT_EQ(d.CheckListBoxAssociation->item(1)->checkState(), Qt::Checked); // mkv
    EXPECT_EQ(d.CheckListBoxAssociation->item(0)->checkState(), Qt::Unchecked); // avi
    d.TypeBoxes[0]->setChecked(true); // asf
    d.CheckListBoxAssociation->item(1)->setCheckState(Qt::Unchecked); // mkv
    EXPECT_TRUE(pressOk());
    // Boxes come first, then the extra items. The type avi is unregistered twice, once for its box
    // and once for its item. Neither wmv nor ogm appears, since both were unticked at showing and
    // still are, so the other program keeps wmv.
    EXPECT_EQ(platform.fileTypes.calls,
              QStringList({"register asf Plik asf " + Program, "unregister avi", "unregister avi", "unregister mkv"}));
    // The desktop's tools may take seconds: they run away from the window's thread.
    ASSERT_EQ(platform.fileTypes.callThreads.size(), 4);
    for (const QThread* thread : platform.fileTypes.callThreads)
        EXPECT_NE(thread, QThread::currentThread());
}

// Extensions that are one file type of the desktop can only be registered together: a
// box or extra item ticked or unticked takes the others of its type along, and the page
// says which go together and why.
TEST_F(OptionsDialog, TypesOfOneDesktopTypeAreTickedTogetherAndThePageSaysSo)
{
    // Maps each extension to its desktop type: three groups of two, two and five. The last one
    // crosses over into the extra list, because m2v has no box.
    platform.fileTypes.sharedTypes = {{"avi", "video/x-msvideo"}, {"divx", "video/x-msvideo"},
                                      {"mov", "video/quicktime"}, {"qt", "video/quicktime"},
                                      {"mpe", "video/mpeg"},      {"mpeg", "video/mpeg"},
                                      {"mpg", "video/mpeg"},      {"vob", "video/mpeg"},
                                      {"m2v", "video/mpeg"}};
    // Both extensions of the AVI type are registered, so the dialog starts with that group ticked
    // as a whole.
    platform.fileTypes.registerType("avi", "Plik avi", Program);
    platform.fileTypes.registerType("divx", "Plik divx", Program);
    d.SetExtraTypes({"m2v", "ogm"});
    d.show();
    // Finds a box by its extension, relying on TypeBoxes and BuiltInTypes having the same order.
    // The name must be a built-in one, since any other would give an index past the end.
    const auto box = [this](const char* type) {
        const auto at = std::find(TFormUstawienia::BuiltInTypes.begin(), TFormUstawienia::BuiltInTypes.end(),
                                  std::string_view(type));
        return d.TypeBoxes[size_t(at - TFormUstawienia::BuiltInTypes.begin())];
    };
    // The items are fetched once, after sorting, and stay valid because nothing is added or
    // removed below.
    QListWidgetItem* m2v = d.CheckListBoxAssociation->item(0);
    QListWidgetItem* ogm = d.CheckListBoxAssociation->item(1);
    const auto ticked = [&](const char* type) { return box(type)->isChecked(); };
    EXPECT_TRUE(ticked("avi"));
    EXPECT_TRUE(ticked("divx"));

    // The cases build on one another and must keep their order: unticking m2v can only take the
    // MPEG boxes along after MPG has ticked them. ASF shares its type with nothing, so its
    // neighbours must stay off.
    const struct {
        const char* what;
        std::function<void()> change;
        std::function<bool()> followed;
    } cases[] = {
        {"untick DIVX", [&] { box("divx")->setChecked(false); }, [&] { return !ticked("avi"); }},
        {"tick QT", [&] { box("qt")->click(); }, [&] { return ticked("mov"); }},
        {"tick MPG", [&] { box("mpg")->setChecked(true); },
         [&] { return ticked("mpe") && ticked("mpeg") && ticked("vob") && m2v->checkState() == Qt::Checked; }},
        {"untick the extra m2v", [&] { m2v->setCheckState(Qt::Unchecked); },
         [&] { return !ticked("mpe") && !ticked("mpeg") && !ticked("mpg") && !ticked("vob"); }},
        {"tick ASF alone", [&] { box("asf")->setChecked(true); },
         [&] { return !ticked("ivf") && !ticked("wmv") && ogm->checkState() == Qt::Unchecked; }},
    };
    for (const auto& c : cases) {
        c.change();
        EXPECT_TRUE(c.followed()) << c.what;
    }

    EXPECT_FALSE(d.LabelSharedTypes->isHidden());
    EXPECT_FALSE(d.LabelSharedTypeGroups->isHidden());
    // Boxes are named in capitals and extra items as they stand in the list, hence the small m2v.
    // Types without a partner, such as ASF and ogm, are left out.
    EXPECT_EQ(d.LabelSharedTypeGroups->text(), QStringLiteral("AVI + DIVX;  MOV + QT;  MPE + MPEG + MPG + VOB + m2v"));
    // The tooltip repeats the explanation and adds the box's own group, not the whole list.
    EXPECT_EQ(box("divx")->toolTip(), d.LabelSharedTypes->text() + QStringLiteral(" AVI + DIVX"));
    EXPECT_TRUE(box("asf")->toolTip().isEmpty());

    // What OK asks of the desktop is what it can store: each type whole.
    platform.fileTypes.calls.clear();
    EXPECT_TRUE(pressOk());
    // Calls follow the order of the boxes, so avi and divx are apart. The MPEG group was ticked
    // and unticked again, which brings it back to its state at showing, and so it causes no call.
    EXPECT_EQ(platform.fileTypes.calls,
              QStringList({"register asf Plik asf " + Program, "unregister avi", "register mov Plik mov " + Program,
                           "register qt Plik qt " + Program, "unregister divx"}));
}

TEST_F(OptionsDialog, WithoutSharedTypesThePageSaysNothingOfThem)
{
    d.SetExtraTypes({"ogm"});
    d.show();
    EXPECT_TRUE(d.LabelSharedTypes->isHidden());
    EXPECT_TRUE(d.LabelSharedTypeGroups->isHidden());
    // With no shared types set, ticking avi must leave the other boxes alone.
    d.TypeBoxes[1]->setChecked(true);
    for (size_t i = 0; i < d.TypeBoxes.size(); ++i) {
        EXPECT_EQ(d.TypeBoxes[i]->isChecked(), i == 1) << i;
        EXPECT_TRUE(d.TypeBoxes[i]->toolTip().isEmpty()) << i;
    }
}

TEST_F(OptionsDialog, AllChecksEveryTypeAndTheExtraList)
{
    d.SetExtraTypes({"ogm"});
    // Unlike the button that unticks the boxes, this one reaches into the extra list as well, so
    // ogm gets ticked.
    d.ButtonWszystkiePlikiClick();
    for (QCheckBox* box : d.TypeBoxes)
        EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(d.CheckListBoxAssociation->item(0)->checkState(), Qt::Checked);
}

TEST(OptionsHelpers, HintsLoseTheirShortcutAndPrioritiesMapBothWays)
{
    // The bracketed part is cut together with the blanks around it. A text without an opening
    // bracket followed by a closing one stays whole, as "a ) b (" shows.
    const struct {
        const char* hint;
        const char* caption;
    } hints[] = {{"Open movie (Ctrl+O)", "Open movie"}, {"Plain", "Plain"}, {"a ) b (", "a ) b ("},
                 {"Only (", "Only ("}, {" Spaced (x) \t", "Spaced"}};
    for (const auto& h : hints)
        EXPECT_EQ(HintWithoutShortcut(QString::fromUtf8(h.hint)), QString::fromUtf8(h.caption)) << h.hint;
    // The place in this array is the index in the priority list, and each value must lead back to
    // its index.
    const int classes[] = {256, 128, 32, 64};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(PriorityOfIndex(i), classes[i]);
        EXPECT_EQ(IndexOfPriority(classes[i]), i);
    }
    // The fallbacks differ: an index of -1, as with nothing selected, gives 128, while a class
    // that is not in the list gives -1 and so selects nothing.
    EXPECT_EQ(PriorityOfIndex(-1), 128);
    EXPECT_EQ(IndexOfPriority(16384), -1);
}

// The lists come from the language file and are made anew by every translation: the
// page list keeps its page and the height of its items.
TEST_F(OptionsDialog, TranslatingAgainGivesTheSameLists)
{
    TempSettingsFolders folders;
    // The file gives a few keys on purpose: of the character sets just the first and the last, of
    // the shutdown kinds just one. The lists must reach their full length without the rest.
    ASSERT_TRUE(TestFiles::writeBytes(folders.programDir() + QStringLiteral("/language/lists.slg"),
                                      "[FormUstawienia]\nGeneral=P0\nEditor=P1\nEdition=P2\nSubtitles=P3\n"
                                      "SubtitlesAppearance=P4\nMovie=P5\nFullScreen=P6\nFullScreenAppearance=P7\n"
                                      "ToolBar=P8\nAssociations=P9\nchs1=S1\nchs8=S8\nSD_Poweroff=Off\n"
                                      "[FormStatistics]\nLabelMinut_Cpt=min\n"));
    // Measured before the first translation, because the items are replaced by it and the new ones
    // must come out equally high.
    const int itemHeight = d.ListBox1->item(0)->sizeHint().height();
    d.SelectOptionsPage(4);
    // The second pass shows that the lists are emptied before they are filled: appending would
    // give 20 pages instead of 10.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(d.ApplyFormLanguage(QStringLiteral("lists.slg")));
        // Asserted, since item(9) of a shorter list would be null and the lines below use it.
        ASSERT_EQ(d.ListBox1->count(), 10);
        EXPECT_EQ(d.ListBox1->item(9)->text(), QStringLiteral("P9"));
        EXPECT_EQ(d.ListBox1->item(9)->sizeHint().height(), itemHeight);
        EXPECT_EQ(d.ListBox1->currentRow(), 4);
        EXPECT_EQ(d.CurrentPage(), 4);
        // The header has to take up the new name although the page itself did not change.
        EXPECT_EQ(d.LabelSubject->text(), QStringLiteral("P4"));
        ASSERT_EQ(d.ComboBoxCharset->count(), 8);
        // Index 7 carries chs8, so the eighth entry keeps its place even though six keys before it
        // are absent.
        EXPECT_EQ(d.ComboBoxCharset->itemText(7), QStringLiteral("S8"));
        EXPECT_EQ(d.ComboBoxPriority->count(), 4);
        EXPECT_EQ(d.ComboBoxPriority->itemText(0), QStringLiteral("Realtime")); // the default of a missing key
        ASSERT_EQ(d.ComboBoxShutDownKind->count(), 6);
        EXPECT_EQ(d.ComboBoxShutDownKind->itemText(0), QStringLiteral("Off"));
    }
    EXPECT_EQ(itemHeight, 18);
}

TEST_F(OptionsDialog, ScriptsMapToCharacterSets)
{
    d.ApplyFormLanguage(QString()); // no file: the lists stay
    // Character sets are found by position and not by caption, so plain numbers do as texts.
    for (int i = 0; i < 8; ++i)
        d.ComboBoxCharset->addItem(QString::number(i));
    d.SelectCharset(204);
    // 204 belongs to the last of the eight entries, and reading the selection gives it back.
    EXPECT_EQ(d.ComboBoxCharset->currentIndex(), 7);
    EXPECT_EQ(d.GetSelectedCharset(), 204);
    d.SelectCharset(77);
    // 77 is not kept: what comes back is 1, the same value as with no selection at all.
    EXPECT_EQ(d.GetSelectedCharset(), 1);
    d.ComboBoxCharset->setCurrentIndex(-1);
    EXPECT_EQ(d.GetSelectedCharset(), 1);
}

} // namespace
