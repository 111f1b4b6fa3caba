// Every window of the program shown in each shipped language, on a real X server: every
// visible label, button, check box, group title, list item, hint, menu item, page of the
// options and file type and place of the file dialogs shows the text of the language in
// use, has the room its text needs, and a dialog reads as the item that opens it.
#include "everywindow.h"

#include "language/applylanguage.h"
#include "language/forms/translateform.h"
#include "mainwindow/elidedlabel.h"
#include "mainwindow/optionscommands.h"
#include "platform/core/inifile.h"
#include "support/tempdir.h"
#include "support/waituntil.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <memory>

namespace {

QString withoutMarks(const QString& caption)
{
    QString text = caption;
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// A text as compared between the languages: without its marks, a trailing "..." and blanks.
QString plain(const QString& text)
{
    return withoutMarks(text).remove(QStringLiteral("...")).trimmed();
}

// The texts of the other language that this one has nowhere: what a window in this
// language must not show. Texts without a letter and names in capitals are no language's.
QSet<QString> foreignTexts(const IniFile& shown, const IniFile& other)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    static const QRegularExpression capitals(QStringLiteral("^[A-Z0-9]{2,}$"));
    QSet<QString> own;
    for (const QString& section : shown.sections())
        for (const QString& key : shown.keys(section))
            own.insert(plain(shown.readString(section, key)));
    QSet<QString> foreign;
    for (const QString& section : other.sections())
        for (const QString& key : other.keys(section)) {
            const QString text = plain(other.readString(section, key));
            if (!own.contains(text) && letter.match(text).hasMatch() && !capitals.match(text).hasMatch())
                foreign.insert(text);
        }
    return foreign;
}

// The letters the other language writes and this one never does (the Polish ą, ł, ź
// ... beside English): a text in them is of the other language, whether the other file
// holds it or the code wrote it.
QSet<QChar> foreignLetters(const IniFile& shown, const IniFile& other)
{
    const auto lettersOf = [](const IniFile& file) {
        QSet<QChar> letters;
        for (const QString& section : file.sections())
            for (const QString& key : file.keys(section))
                for (const QChar c : file.readString(section, key))
                    if (c.isLetter())
                        letters.insert(c.toLower());
        return letters;
    };
    return lettersOf(other).subtract(lettersOf(shown));
}

// The window a menu belongs to: the first window up its parents that is no menu.
const QWidget* ownerOf(const QMenu* menu)
{
    const QWidget* widget = menu->parentWidget();
    while (widget && (qobject_cast<const QMenu*>(widget) || !widget->isWindow()))
        widget = widget->parentWidget();
    return widget;
}

// Every text a window shows, named or not, with where it is: its title, the captions of
// its controls on screen and the names of its toolbars, the headings of its lists, the
// items of its menus.
QList<std::pair<QString, QString>> textsOnShow(QWidget* window)
{
    QList<std::pair<QString, QString>> texts{{QStringLiteral("title"), window->windowTitle()}};
    const auto where = [](const QObject* object) {
        return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                              : object->objectName();
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != window)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts.append({where(label), label->text()});
        else if (const auto* bar = qobject_cast<const QToolBar*>(widget)) // its name, in the toolbar row's menu
            texts.append({where(bar), bar->windowTitle()});
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts.append({where(button), button->text()});
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            texts.append({where(group), group->title()});
        else if (const auto* tree = qobject_cast<const QTreeWidget*>(widget); tree && !tree->isHeaderHidden()) {
            for (int column = 0; column < tree->columnCount(); ++column)
                if (!tree->isColumnHidden(column))
                    texts.append({where(tree), tree->headerItem()->text(column)});
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget);
                   combo && combo->objectName() != QLatin1String("ComboBoxTBStyle")) {
            // (The toolbar themes' names are stored as they read.)
            for (int item = 0; item < combo->count(); ++item)
                texts.append({where(combo), combo->itemText(item)});
        }
        // A hint is read without the keys it names.
        if (!widget->toolTip().isEmpty())
            texts.append({where(widget) + QLatin1String(" hint"), StripParenthesised(widget->toolTip())});
    }
    for (const QMenu* menu : window->findChildren<QMenu*>())
        if (ownerOf(menu) == window)
            for (const QAction* item : menu->actions())
                if (item->isVisible() && !item->isSeparator())
                    texts.append({where(menu) + QLatin1String(" > ") + where(item), item->text()});
    return texts;
}

// The items of a menu that share their caption with another item of it.
QStringList sharedCaptions(const QMenu* menu)
{
    QStringList shared;
    QSet<QString> seen;
    for (const QAction* item : menu->actions()) {
        if (!item->isVisible() || item->isSeparator())
            continue;
        const QString caption = plain(item->text());
        if (seen.contains(caption))
            shared.append(caption);
        seen.insert(caption);
    }
    return shared;
}

// What the next file dialog a command opens shows in a folder holding a text file: the
// names of the types it offers, each without its patterns, the first place of its side
// panel and the type it gives the file.
struct FileDialogTexts {
    QStringList types = {QStringLiteral("<no file dialog>")};
    QString firstPlace;
    QString fileType;
};

FileDialogTexts fileDialogTextsOf(const std::function<void()>& command)
{
    FileDialogTexts shown;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("notes.txt"));
    TestFiles::writeBytes(file, "text\n");
    AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
        shown.types.clear();
        for (const QString& filter : dialog->nameFilters())
            shown.types.append(filter.section(QStringLiteral(" ("), 0, 0));
        if (const auto* places = dialog->findChild<QListView*>(QStringLiteral("sidebar")))
            shown.firstPlace = places->model()->index(0, 0).data().toString();
        dialog->setDirectory(folder.path());
        if (auto* files = dialog->findChild<QFileSystemModel*>()) {
            // The folder is read on a thread of the dialog's own.
            WaitUntil([&] { return !files->index(file, 2).data().toString().isEmpty(); });
            shown.fileType = files->index(file, 2).data().toString();
        }
        dialog->reject();
    });
    command();
    return shown;
}

// Dialogs by the menu item that opens them: the title reads as the item does.
const std::pair<const char*, const char*> dialogsOfItems[] = {
    {"FormPytanie01Konwert", "TBXKonwertujformatnapisw1"},
    {"FormPytanie02Geom", "TBXGeometryczneOp"},
    {"FormPytanie03PrzesNap", "TBXDodajodejmijklatki1"},
    {"FormPytanie04CzasWysw", "TBXZmieiloklatekwywietlanianapisu1"},
    {"FormPytanie05SkokDo", "TBXSkokdowybranejklatkifilmu1"},
    {"FormPytanie06ZmianaFPSNap", "TBXZmianailociklateknasekund1"},
    {"FormPytanie07ZnajdzPrzerwe", "TBXZnajdd1"},
    {"FormPytanie08PrzejdzDoNapisu", "TBXZnajdramk1"},
    {"FormPytanie09OkreslFPS", "TBXOkreleniewspczynnikaFPSfilmu1"},
    {"FormPytanie10ZnajdzSzybkiNapis", "TBXZnajdszybkinapis1"},
    {"FormPytanie11PoprawNapisy", "TBXPoprawnapisy1"},
    {"FormPytanie13PolaczNapisy", "TBXPoczszybkoznikajcenapisy1"},
    {"FormPytanie15ZnajdzDlugaSublinie", "TBXZnajdzDlugiWiersz1"},
    {"FormPytanie16OgrDlugoscWiersza", "TBXPodzieldlugiewiersze1"},
    {"FormPytanie17Wiersze", "TBXOgraniczilowierszy1"},
    {"FormPytanie21PLConvert", "TBXItemPlCpnvert"},
    {"FormMovieProperties", "TBXWlasciwosciplikuwideo1"},
    {"FormUstawienia", "TBXUstawieniaprogramu1"},
    {"FormSkin", "TBXSkra1"},
    {"FormStatistics", "TBXStatystyki1"},
    {"FormLanguage", "TBXLanguage1"},
    {"FormChapters", "TBXRozdzialy1"},
};

// Whether the widget and its parents are shown on screen.
bool onScreen(const QWidget* widget)
{
    return widget->isVisible() && widget->width() > 0 && widget->height() > 0;
}

// What a control lacks of the room its text needs: empty when the text fits, else a
// line saying what and by how much.
QString lackOfRoom(const QWidget* widget)
{
    const QFontMetrics metrics(widget->font());
    int needed = 0;
    int has = widget->width();
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
        if (text.isEmpty() || !label->pixmap().isNull())
            return {};
        if (label->wordWrap()) {
            if (label->height() < label->heightForWidth(label->width()))
                return QStringLiteral("%1 wraps to %2 px of height, has %3").arg(text).arg(label->heightForWidth(label->width())).arg(label->height());
            return {};
        }
        // A line of text is as high as its font's letters, descenders included.
        if (label->height() < label->fontMetrics().height())
            return QStringLiteral("\"%1\" is %2 px high, its letters %3").arg(text).arg(label->height()).arg(label->fontMetrics().height());
        needed = label->sizeHint().width();
    } else if (const auto* push = qobject_cast<const QPushButton*>(widget)) {
        text = push->text();
        if (text.isEmpty())
            return {};
        // The text with a few pixels of frame on each side; the style's minimum width of
        // a push button is no need of its text.
        needed = metrics.horizontalAdvance(withoutMarks(text)) + 8
                 + (push->icon().isNull() ? 0 : push->iconSize().width() + 4);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
        if (text.isEmpty())
            return {};
        if (const auto* tool = qobject_cast<const QToolButton*>(widget)) {
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
                return {};
            // A flat button needs its text and a pixel of frame on each side.
            needed = metrics.horizontalAdvance(withoutMarks(text)) + 4;
        } else {
            needed = button->sizeHint().width();
        }
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        text = group->title();
        if (text.isEmpty())
            return {};
        needed = metrics.horizontalAdvance(withoutMarks(text)) + 16;
    } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
        has = list->viewport()->width();
        const QFontMetrics itemMetrics(list->font());
        for (int i = 0; i < list->count(); ++i) {
            const int width = itemMetrics.horizontalAdvance(list->item(i)->text()) + 6;
            if (width > needed) {
                needed = width;
                text = list->item(i)->text();
            }
        }
    } else {
        return {};
    }
    if (needed <= has)
        return {};
    return QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(has);
}

// The text the other file gives a component, where the two files differ; empty else.
QString otherLanguageText(const QObject* component, const QString& section, const IniFile& shown, const IniFile& other)
{
    const int tag = component->property(ComponentTagProperty).toInt();
    QString fileSection = section;
    QString key = component->objectName() + QLatin1String("_Cpt");
    if (tag == OkButtonTag || tag == CancelButtonTag) {
        fileSection = QStringLiteral("StdButtons");
        key = tag == OkButtonTag ? QStringLiteral("OK") : QStringLiteral("Anuluj");
    }
    const QString mine = shown.readString(fileSection, key);
    const QString theirs = other.readString(fileSection, key);
    return mine == theirs ? QString() : theirs;
}

class WindowTexts : public LanguageFiles {
protected:
    // Checks one shown window; the problems found, one a line.
    QStringList problemsOf(QWidget* window, const IniFile& shown, const IniFile& other)
    {
        QStringList problems;
        const QString section = window->objectName();
        const QSet<QString> foreign = foreignTexts(shown, other);
        const QSet<QChar> letters = foreignLetters(shown, other);
        const auto inForeignLetters = [&letters](const QString& text) {
            return std::any_of(text.begin(), text.end(), [&letters](QChar c) { return letters.contains(c.toLower()); });
        };
        for (const auto& [where, text] : textsOnShow(window))
            if (foreign.contains(plain(text)) || inForeignLetters(text))
                problems << QStringLiteral("[%1] %2 shows \"%3\" of the other language").arg(section, where, text);
        for (const QMenu* menu : window->findChildren<QMenu*>())
            if (ownerOf(menu) == window)
                for (const QString& caption : sharedCaptions(menu))
                    problems << QStringLiteral("[%1] two items of %2 read \"%3\"").arg(section, menu->objectName(), caption);
        const QString otherTitle = other.readString(section, QStringLiteral("Form_Cpt"));
        if (!otherTitle.isEmpty() && otherTitle != shown.readString(section, QStringLiteral("Form_Cpt"))
            && window->windowTitle() == otherTitle)
            problems << QStringLiteral("[%1] title stays \"%2\"").arg(section, otherTitle);
        QList<QObject*> components = FormComponents(window);
        for (QObject* component : components) {
            auto* widget = qobject_cast<QWidget*>(component);
            if (!widget || !onScreen(widget))
                continue;
            if (HasCaptionKey(widget)) {
                const QString theirs = otherLanguageText(widget, section, shown, other);
                if (!theirs.isEmpty() && ComponentCaption(widget) == theirs)
                    problems << QStringLiteral("[%1] %2 stays \"%3\"").arg(section, widget->objectName(), theirs);
            }
            const QString lack = lackOfRoom(widget);
            if (!lack.isEmpty())
                problems << QStringLiteral("[%1] %2: %3").arg(section, widget->objectName(), lack);
        }
        // A box or button built with a caption never loses it.
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (onScreen(button) && button->window() == window && button->text().isEmpty()
                && !DesignCaption(button).isEmpty())
                problems << QStringLiteral("[%1] %2 shows no caption").arg(section, button->objectName());
        // A hint names what the control does before the keys that do it.
        for (const QWidget* widget : window->findChildren<QWidget*>())
            if (onScreen(widget) && widget->window() == window && !widget->toolTip().isEmpty()
                && StripParenthesised(widget->toolTip()).trimmed().isEmpty())
                problems << QStringLiteral("[%1] %2's hint reads only \"%3\"").arg(section, widget->objectName(),
                                                                                 widget->toolTip());
        // The frame of a dialog the user cannot widen shows its whole title: openbox here
        // needs the title in a bold face a point larger than the window's text, and some
        // 110 pixels for the frame's icon, buttons and borders.
        if (qobject_cast<QDialog*>(window) && window->minimumSize() == window->maximumSize()) {
            QFont bold = window->font();
            bold.setBold(true);
            bold.setPointSizeF(bold.pointSizeF() + 1);
            const QFontMetrics metrics(bold);
            const int needed = metrics.horizontalAdvance(window->windowTitle()) + 110;
            if (window->width() < needed)
                problems << QStringLiteral("[%1] title \"%2\" needs %3 px of frame, the dialog is %4 px wide")
                                .arg(section, window->windowTitle())
                                .arg(needed)
                                .arg(window->width());
        }
        return problems;
    }
};

TEST_F(WindowTexts, EveryWindowSpeaksTheLanguageInUseAndHasRoomForItsTexts)
{
    start();
    const struct {
        const char* file;
        const char* other;
        const char* computer; // the first place of the file dialogs
        const char* textFile; // the type of a text file there
    } languages[] = {{"polski.slg", "english.slg", "Komputer", "Zwykły dokument tekstowy"},
                     {"english.slg", "polski.slg", "Computer", "plain text document"}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.file);
        FormTavimor->Language->ApplyChosenLanguage(programDir() + QStringLiteral("/language/") + QLatin1String(language.file));
        const IniFile shown(shippedFile(language.file));
        const IniFile other(shippedFile(language.other));
        QStringList problems;

        FormTavimor->show();
        FormControlPanel->show();
        FormPlayLista->show();
        QCoreApplication::processEvents();
        for (const auto& [window, code] : longLivedWindows())
            if (window->isVisible())
                problems << problemsOf(window, shown, other);
        FormControlPanel->hide();
        FormPlayLista->hide();

        for (const auto& make : dialogFactories()) {
            const std::unique_ptr<TavimorDialog> dialog(make());
            dialog->ApplyFormLanguage(FormTavimor->Ini.LanguageFile);
            auto* options = qobject_cast<TFormUstawienia*>(dialog.get());
            if (options) // filled as the options command fills it
                FormTavimor->Options->FillOptionsDialog(*options);
            dialog->setModal(false);
            dialog->show();
            // Laid out for its texts once it is on the screen.
            (void)QTest::qWaitForWindowExposed(dialog.get());
            QCoreApplication::processEvents();
            problems << problemsOf(dialog.get(), shown, other);
            // Every page of the options.
            for (int page = 1; options && page < options->ListBox1->count(); ++page) {
                options->ListBox1->setCurrentRow(page);
                QCoreApplication::processEvents();
                problems << problemsOf(dialog.get(), shown, other);
            }
            for (const auto& [form, item] : dialogsOfItems)
                if (dialog->objectName() == QLatin1String(form)
                    && plain(FormTavimor->Action(QLatin1String(item))->text()) != dialog->windowTitle())
                    problems << QStringLiteral("[%1] title \"%2\" is not the wording of its item \"%3\"")
                                    .arg(dialog->objectName(), dialog->windowTitle(),
                                         FormTavimor->Action(QLatin1String(item))->text());
            dialog->hide();
        }
        // The file dialogs of the commands, the Append dialog being the Open dialog.
        const QSet<QString> foreign = foreignTexts(shown, other);
        const struct {
            const char* command;
            std::function<void()> run;
        } dialogs[] = {
            {"Open", [] { FormTavimor->Open1Click(); }},
            {"Append", [] { FormTavimor->Dodajpliknakoniec1Click(); }},
            {"Save as", [] { FormTavimor->ZapiszJako1Click(); }},
            {"Open movie", [] { FormTavimor->Otwrzplikwideo1Click(nullptr); }},
            {"Import", [] { FormTavimor->SRTSubRippImportClick(); }},
        };
        for (const auto& dialog : dialogs) {
            const FileDialogTexts texts = fileDialogTextsOf(dialog.run);
            for (const QString& type : texts.types)
                if (foreign.contains(type) || type.startsWith(u'<'))
                    problems << QStringLiteral("%1 dialog offers \"%2\"").arg(QLatin1String(dialog.command), type);
            // Qt's own names, from the translations of Qt and of the file types the desktop has.
            if (texts.firstPlace != QString::fromUtf8(language.computer)
                || texts.fileType != QString::fromUtf8(language.textFile))
                problems << QStringLiteral("%1 dialog names \"%2\" and a file of \"%3\"")
                                .arg(QLatin1String(dialog.command), texts.firstPlace, texts.fileType);
        }
        EXPECT_TRUE(problems.isEmpty()) << language.file << ":\n" << problems.join(u'\n').toStdString();
    }
    // Back in English for whatever runs next in this process.
    FormTavimor->Language->ApplyChosenLanguage(programDir() + QStringLiteral("/language/english.slg"));
}

// The display-time dialog's box that clears the end times says so in each language, and
// the help page of that language names it by that caption.
TEST_F(WindowTexts, TheBoxThatClearsTheEndTimesSaysSoInItsCaptionAndHelp)
{
    start();
    FormTavimor->Movies->SetFrameRate(25);
    const struct {
        const char* file;
        const char* page;
        QString caption;
    } languages[] = {
        {"polski.slg", "tavimor.html", QStringLiteral("Usuń czasy końcowe")},
        {"english.slg", "eng/tavimor.html", QStringLiteral("Clear the end times")},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.file);
        FormTavimor->Language->ApplyChosenLanguage(programDir() + QStringLiteral("/language/") + QLatin1String(language.file));
        QString shown = QStringLiteral("<no dialog>");
        AnswerNextModal<TFormPytanie04CzasWysw>([&](TFormPytanie04CzasWysw* dialog) {
            shown = dialog->CheckBox1->isVisible() ? withoutMarks(dialog->CheckBox1->text()) : QString();
            dialog->reject();
        });
        FormTavimor->ZmienIloscKlatekClick();
        ForgetModalAnswers();
        EXPECT_EQ(shown, language.caption);

        QFile page(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/doc/") + QLatin1String(language.page));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        const qsizetype section = text.indexOf(QStringLiteral("id=\"topic-320\""));
        ASSERT_GE(section, 0);
        const QString own = text.mid(section, text.indexOf(QStringLiteral("<h3"), section) - section);
        EXPECT_TRUE(own.contains(QStringLiteral("<b>") + language.caption + QStringLiteral("</b>"))) << own.toStdString();
    }
    FormTavimor->Language->ApplyChosenLanguage(programDir() + QStringLiteral("/language/english.slg"));
}

// A movie's long path in the status bar is shortened in the middle, and the window keeps
// its width.
TEST_F(WindowTexts, StatusBarShortensALongPathInTheMiddle)
{
    start();
    FormTavimor->show();
    FormTavimor->resize(640, 480);
    QCoreApplication::processEvents();
    const int width = FormTavimor->width();
    const QString path = QStringLiteral("/home/user/") + QString(40, u'k') + QStringLiteral("/") + QString(40, u'p')
                         + QStringLiteral("/movie.avi");
    auto* panel = dynamic_cast<ElidedLabel*>(FormTavimor->StatusPanel(4));
    ASSERT_NE(panel, nullptr);
    panel->setText(path);
    QCoreApplication::processEvents();
    EXPECT_EQ(FormTavimor->width(), width);
    EXPECT_EQ(panel->text(), path);
    const QString shown = panel->shownText();
    EXPECT_TRUE(shown.contains(QStringLiteral("…"))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/home"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral(".avi"))) << shown.toStdString();
}

} // namespace
