// Translating a window component by component, and the texts a form code sets beyond
// the walk.
#include "language/applylanguage.h"
#include "language/forms/translateform.h"
#include "language/langstr.h"
#include "platform/core/inifile.h"
#include "platform/core/programpaths.h"
#include "support/tempdir.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Makes a child component with an object name, since the language keys are built from that name. A
// group box has a title instead of a text, and if constexpr leaves out the branch that would not
// compile for the type. The parent owns the result.
template <class T>
T* named(QWidget* parent, const char* name, const QString& text = {})
{
    auto* w = new T(parent);
    w->setObjectName(QLatin1String(name));
    if constexpr (std::is_base_of_v<QGroupBox, T>)
        w->setTitle(text);
    else
        w->setText(text);
    return w;
}

// Builds a language file in memory, so the walk can be tested without the disk or the program's
// folder.
IniFile language(const char* text)
{
    IniFile reader;
    reader.setText(QString::fromUtf8(text));
    return reader;
}

// A dialog with one component of each kind the walk knows.
struct SampleWindow {
    // The parent of all the components below, directly or through a menu. It deletes them when the
    // sample goes, so the plain pointers need no cleanup and are valid only as long as the sample
    // is.
    QWidget window;
    QLabel* label;
    QLabel* picture;
    QPushButton* ok;
    QPushButton* plain;
    QCheckBox* check;
    QLineEdit* edit;
    QComboBox* box;
    QGroupBox* zone;
    QMenu* top;
    QMenu* middle;
    QAction* deep;
    SampleWindow()
    {
        window.setObjectName(QStringLiteral("FormSample"));
        window.setWindowTitle(QStringLiteral("Design"));
        label = named<QLabel>(&window, "Label1", QStringLiteral("Etykieta"));
        // A label without text that gets a pixmap: the walk has to tell it from an ordinary label,
        // since a caption set on it would replace the picture.
        picture = named<QLabel>(&window, "Image1");
        QPixmap pixels(4, 4);
        pixels.fill(Qt::red);
        picture->setPixmap(pixels);
        ok = named<QPushButton>(&window, "Button1", QStringLiteral("OK"));
        // The tag, not the object name or the text, marks this as a standard button, whose caption
        // comes from the shared section. Button3 has no tag and serves as the ordinary button.
        ok->setProperty(ComponentTagProperty, OkButtonTag);
        plain = named<QPushButton>(&window, "Button3", QStringLiteral("Przycisk"));
        check = named<QCheckBox>(&window, "CheckBox1", QStringLiteral("Pole"));
        edit = named<QLineEdit>(&window, "Edit1", QStringLiteral("2.5"));
        edit->setToolTip(QStringLiteral("Sekundy"));
        box = new QComboBox(&window);
        box->setObjectName(QStringLiteral("ComboBox1"));
        box->setToolTip(QStringLiteral("Klatki"));
        zone = named<QGroupBox>(&window, "RadioGroupZone", QStringLiteral("Zakres"));
        zone->setProperty(ComponentTagProperty, OperationZoneTag);
        // The radio buttons have no object names, so they can be told apart only by their order in
        // the group. Their text, item, is one that no expected result uses, which shows whether it
        // was replaced.
        for (int i = 0; i < 3; ++i)
            new QRadioButton(QStringLiteral("item"), zone);
        // Three levels of menu, so that the walk must go down through a submenu to reach the
        // action at the bottom.
        top = new QMenu(QStringLiteral("Top"), &window);
        top->setObjectName(QStringLiteral("MenuTop"));
        middle = top->addMenu(QStringLiteral("Middle"));
        middle->setObjectName(QStringLiteral("MenuMiddle"));
        deep = middle->addAction(QStringLiteral("Deep"));
        deep->setObjectName(QStringLiteral("ItemDeep"));
    }
    // findChildren gives the buttons in the order they were created, so i is 0 to 2 from the first
    // to the last.
    QString zoneItem(int i) const { return zone->findChildren<QRadioButton*>()[i]->text(); }
};

TEST(TranslateForm, EachKindTakesItsKeysAndEmptyValuesKeepTheDesignText)
{
    SampleWindow s;
    // Some keys are there to be passed over: Image1_Cpt, Edit1_Cpt and the own caption of Button1,
    // which loses to OK in StdButtons although its hint is still taken. Button3_Cpt is present but
    // empty, and MenuMiddle has no key at all.
    TranslateForm(&s.window, language("[FormSample]\nForm_Cpt=Sample\nLabel1_Hnt=Label hint\n"
                                      "Image1_Cpt=ignored\nImage1_Hnt=Picture hint\n"
                                      "Button1_Cpt=own caption\nButton1_Hnt=OK hint\nButton3_Cpt=\n"
                                      "CheckBox1_Cpt=Box\nMenuTop_Cpt=&File\nItemDeep_Cpt=Deepest\n"
                                      "Edit1_Cpt=ignored\nEdit1_Hnt=Seconds\nComboBox1_Hnt=Frames\n"
                                      "[StdButtons]\nOK=Fine\n"));
    EXPECT_EQ(s.window.windowTitle(), "Sample");
    EXPECT_EQ(s.label->text(), "Etykieta"); // no caption key: the design text stays
    EXPECT_EQ(s.label->toolTip(), "Label hint");
    EXPECT_FALSE(s.picture->pixmap().isNull()); // a picture takes only its hint
    EXPECT_EQ(s.picture->toolTip(), "Picture hint");
    EXPECT_EQ(s.ok->text(), "Fine"); // a standard button takes the shared caption
    EXPECT_EQ(s.ok->toolTip(), "OK hint");
    EXPECT_EQ(s.plain->text(), "Przycisk"); // an empty value keeps the design text
    EXPECT_EQ(s.check->text(), "Box");
    EXPECT_EQ(s.edit->text(), "2.5"); // a field's text is its value: only its hint is translated
    EXPECT_EQ(s.edit->toolTip(), "Seconds");
    EXPECT_EQ(s.box->toolTip(), "Frames");
    EXPECT_EQ(s.top->title(), "&File");
    EXPECT_EQ(s.middle->title(), "Middle"); // absent: kept, while its children are translated
    EXPECT_EQ(s.deep->text(), "Deepest");
}

TEST(TranslateForm, TheZoneGroupTakesTheSharedZoneTexts)
{
    SampleWindow s;
    // ZoneInfo1 has a text, ZoneInfo2 is present without one and ZoneInfo3 is absent. The three
    // cases differ: the text is taken, the item is emptied, and the last falls back to a built-in
    // Polish text rather than to the design text item.
    TranslateForm(&s.window, language("[SelectionZone]\nRadioGroupZone_Cpt=Range\nZoneInfo1=&Selection\nZoneInfo2=\n"));
    EXPECT_EQ(s.zone->title(), "Range");
    EXPECT_EQ(s.zoneItem(0), "&Selection");
    EXPECT_EQ(s.zoneItem(1), ""); // present and empty: set as read
    EXPECT_EQ(s.zoneItem(2), "&Do aktualnej linii");

    // With no shared zone section at all the title keeps its design text, while the items still
    // get their built-in texts.
    SampleWindow missing;
    TranslateForm(&missing.window, language("[FormSample]\n"));
    EXPECT_EQ(missing.zone->title(), "Zakres");
    EXPECT_EQ(missing.zoneItem(1), "&Od aktualnej linii");
    EXPECT_EQ(missing.ok->text(), ""); // no shared section: the standard button is emptied
}

TEST(TranslateForm, TextsFromTheFileAreShownAsPlainText)
{
    SampleWindow s;
    TranslateForm(&s.window, language("[FormSample]\nLabel1_Cpt=<b>bold</b>\nCheckBox1_Hnt=<i>x</i> & y\n"));
    // Left on automatic detection, a label would take the tags for rich text and show the word in
    // bold. Fixing the format shows them as written.
    EXPECT_EQ(s.label->textFormat(), Qt::PlainText);
    EXPECT_EQ(s.label->text(), "<b>bold</b>");
    // A tooltip has no format setting of its own, so its text is escaped instead. ComponentHint
    // gives back the plain hint, which code that needs the words must use in place of toolTip.
    EXPECT_EQ(ComponentHint(s.check), "<i>x</i> & y");
    EXPECT_TRUE(s.check->toolTip().contains("&lt;i&gt;x&lt;/i&gt; &amp; y"));
}

TEST(ApplyLanguage, TextHelpers)
{
    const struct {
        const char* in;
        // Only the first bracketed part goes and the end is trimmed. In the fourth case (y) is cut
        // out, which leaves the spaces on both sides of it, and (w) stays. A closing bracket
        // before the opening one is no pair, so the third text is unchanged.
        const char* stripped;
    } parenthesised[] = {
        {"Volume (PageUp/PageDown)", "Volume"},
        {"Speed  ", "Speed"},
        {"a) b (c", "a) b (c"},
        {"x (y) z (w)", "x  z (w)"},
        {"", ""},
    };
    for (const auto& c : parenthesised)
        EXPECT_EQ(StripParenthesised(QString::fromUtf8(c.in)), QString::fromUtf8(c.stripped)) << c.in;
    // Removes the accelerator mark and the trailing dots, which suit a menu but not a toolbar
    // button.
    EXPECT_EQ(StripMenuMarks(QStringLiteral("&Save...")), "Save");
    // The number goes together with the space before it; a text without a number is its own stem.
    EXPECT_EQ(NumberedItemStem(QStringLiteral("Zakładka 0")), "Zakładka");
    EXPECT_EQ(NumberedItemStem(QStringLiteral("Add")), "Add");
}

class ApplyLanguageFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramPaths::setExecutableDirForTesting(root.path());
        // The stems come in two forms: a plain one, to which the number is added, and one with %N,
        // where the number takes the place of the mark. The file's name is in mixed case for the
        // lookup that ignores case.
        write("First.SLG", "[FormTavimor]\nTBXZakl0_Cpt=Add\nTBXMonitor1_Cpt=Screen %N\nTBXZapisz1_Cpt=&Save...\n"
                           "ToolBarMoreButtons=More\n[FormPytanie11PoprawNapisy]\n");
        // The section is present but has no numbered stems, so applying this file after the first
        // must bring the design texts back.
        write("second.slg", "[FormTavimor]\n[FormPytanie11PoprawNapisy]\nCheckBoxAsDefault_Cpt=Keep\n");
    }
    void TearDown() override
    {
        // The handler set by a test may hold a reference to that test's local variable, so it has
        // to be removed before the next test runs.
        SetMissingLanguageFileHandler({});
        ProgramPaths::setExecutableDirForTesting(QString());
    }
    void write(const char* name, const char* text)
    {
        ASSERT_TRUE(TestFiles::writeBytes(root.filePath(QStringLiteral("language/")) + QLatin1String(name), text));
    }
    QTemporaryDir root;
};

TEST_F(ApplyLanguageFiles, NumberedItemsAreNumberedAfreshOnEveryChange)
{
    QWidget main;
    // The object name picks the section of the language file, so it has to match FormTavimor
    // there.
    main.setObjectName(QStringLiteral("FormTavimor"));
    const auto action = [&](const QString& name, const QString& text) {
        auto* a = new QAction(text, &main);
        a->setObjectName(name);
        return a;
    };
    // Bookmarks run from 0, so the list index is the number; monitors run from 1, so monitors[9]
    // is TBXMonitor10 and reads Screen 10.
    QList<QAction*> bookmarks, monitors;
    for (int i = 0; i <= 9; ++i)
        bookmarks.append(action(QStringLiteral("TBXZakl%1").arg(i), QStringLiteral("Zakładka %1").arg(i)));
    for (int i = 1; i <= 10; ++i)
        monitors.append(action(QStringLiteral("TBXMonitor%1").arg(i), QStringLiteral("Monitor %1").arg(i)));
    QAction* save = action(QStringLiteral("TBXZapisz1"), QStringLiteral("Zapisz"));
    QAction* button = action(QStringLiteral("TBXTBSave"), QStringLiteral("Zapisz"));

    // The name is found ignoring case.
    ASSERT_TRUE(ApplyLanguage(&main, FormCode::MainAndPlayer, QStringLiteral("first.slg")));
    // Every bookmark takes its stem from the one key of TBXZakl0: Add becomes Add 3 for the fourth
    // item.
    EXPECT_EQ(bookmarks[3]->text(), "Add 3");
    EXPECT_EQ(bookmarks[0]->text(), "Add 0");
    EXPECT_EQ(monitors[9]->text(), "Screen 10");
    EXPECT_EQ(save->text(), "&Save...");
    // The toolbar button has no key in the file. It takes the caption of the menu item for saving,
    // without the mark and the dots.
    EXPECT_EQ(button->text(), "Save");

    // A file without the stems: the design stems, numbered once.
    for (int round = 0; round < 2; ++round) {
        // The texts on screen now read Add and a number, so the design stems must have been kept
        // from before the first change. The second round would show a number added twice, such as
        // Zakładka 0 0.
        ASSERT_TRUE(ApplyLanguage(&main, FormCode::MainAndPlayer, QStringLiteral("second.slg")));
        EXPECT_EQ(bookmarks[0]->text(), "Zakładka 0");
        EXPECT_EQ(bookmarks[7]->text(), "Zakładka 7");
        EXPECT_EQ(monitors[1]->text(), "Monitor 2");
    }
}

TEST_F(ApplyLanguageFiles, TheSaveAsDefaultBoxOfTheOperationDialogs)
{
    // The box's text is kept under FormPytanie11PoprawNapisy, whichever dialog shows it. The first
    // file has no such key, so a built-in English text is used; the second gives Keep; the code
    // Pytanie03PrzesNap leaves the box with its own text.
    for (const auto& [code, file, expected] :
         {std::tuple{FormCode::Pytanie04CzasWysw, "first.slg", "Save settings as default"},
          std::tuple{FormCode::Pytanie21PLConvert, "second.slg", "Keep"},
          std::tuple{FormCode::Pytanie03PrzesNap, "second.slg", "Zapisz"}}) {
        QWidget dialog;
        // No section of the files has this name, so the ordinary walk cannot be what changes the
        // box.
        dialog.setObjectName(QStringLiteral("FormDialog"));
        auto* box = named<QCheckBox>(&dialog, "CheckBoxAsDefault", QStringLiteral("Zapisz"));
        ASSERT_TRUE(ApplyLanguage(&dialog, code, QLatin1String(file)));
        EXPECT_EQ(box->text(), QLatin1String(expected)) << code;
    }
}

// The first of the Polish letter standards says what it writes rather than naming a code
// page: both lists show it in the language of the file; a file without it keeps it.
TEST_F(ApplyLanguageFiles, TheStandardWithoutPolishLettersIsWordedInTheLanguage)
{
    write("english.slg", "[FormTavimor]\n[FormPytanie21PLConvert]\nNoPolishLetters=No Polish letters\n");
    for (const auto& [file, expected] : {std::pair{"english.slg", "No Polish letters"},
                                         std::pair{"second.slg", "Bez polskich znaków"}}) {
        QWidget dialog;
        dialog.setObjectName(QStringLiteral("FormPytanie21PLConvert"));
        QList<QComboBox*> lists;
        for (const char* name : {"ComboBoxIn", "ComboBoxOut"}) {
            lists.append(new QComboBox(&dialog));
            lists.back()->setObjectName(QLatin1String(name));
            // The second item is the same in both languages: only the item at index 0 may be
            // replaced, and the order of the list must stay.
            lists.back()->addItems({QStringLiteral("Bez polskich znaków"), QStringLiteral("CodePage 1250 (Windows)")});
        }
        ASSERT_TRUE(ApplyLanguage(&dialog, FormCode::Pytanie21PLConvert, QLatin1String(file)));
        for (const QComboBox* list : lists) {
            EXPECT_EQ(list->itemText(0), QString::fromUtf8(expected)) << file;
            EXPECT_EQ(list->itemText(1), "CodePage 1250 (Windows)");
        }
    }
}

TEST_F(ApplyLanguageFiles, AMissingFileRunsTheHandlerAndChangesNothing)
{
    QString asked;
    // The handler gets the name as it was asked for, not in lower case, since it is meant to be
    // shown to the user.
    SetMissingLanguageFileHandler([&](const QString& name) { asked = name; });
    SampleWindow s;
    // The result is false and the window title below is still the design one: the file is looked
    // for before any component is touched.
    EXPECT_FALSE(ApplyLanguage(&s.window, 101, QStringLiteral("Deutsch.SLG")));
    EXPECT_EQ(asked, "Deutsch.SLG");
    EXPECT_EQ(s.window.windowTitle(), "Design");
    // No file chosen yet is not a missing file: the design texts stay and the program goes on.
    asked.clear();
    // Here the result is true and the handler is not run, which is why asked is emptied first.
    EXPECT_TRUE(ApplyLanguage(&s.window, 101, QString()));
    EXPECT_TRUE(asked.isEmpty());
    // The folder and the name as written, since names that differ by case are other files.
    EXPECT_EQ(MissingLanguageFileText(QStringLiteral("Deutsch.SLG")),
              u'"' + LanguageFolder() + QStringLiteral("/Deutsch.SLG\" doesn't exist!\nApplication will be terminated!"));
    // Codes that translate nothing open the file and change nothing.
    for (int code : {0, 18, 100, 122})
        EXPECT_TRUE(ApplyLanguage(&s.window, code, QStringLiteral("second.slg")));
    EXPECT_EQ(s.window.windowTitle(), "Design");
}

} // namespace
