// The options dialog.
#include "mainwindow/dialogs/formustawienia.h"

#include "language/applylanguage.h"
#include "language/langstr.h"
#include "mainwindow/backgroundwork.h"
#include "mainwindow/dialogs/dialognumbers.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "platform/filetypes.h"
#include "platform/helptopic.h"
#include "platform/services.h"
#include "settings/settingkeys.h"
#include "settings/tappinfo.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

// Starts as null, and the dialog's constructor does not set it. Code that goes through this
// pointer depends on someone assigning it first.
TFormUstawienia* FormUstawienia = nullptr;

// The position in this list is the key to everything about a built-in type: TypeCaptions,
// TypeNames, TypeGridIndex, TypeBoxes, m_boxTypes and m_registeredAtShow are all read with the
// same index. A type added, removed or moved here has to be changed in the same place in the
// tables below.
const std::array<const char*, 15> TFormUstawienia::BuiltInTypes = {
    "asf", "avi", "ivf", "m1v", "mov", "mp2", "mp2v", "mpa", "mpe", "mpeg", "mpg", "qt", "wmv", "divx", "vob"};

namespace {

// Names a fresh widget and hands it back with its type kept, which lets the building code assign
// it to a member in the same statement. The object names matter beyond this file, because they are
// how a widget can be found from outside.
template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The pages: design name in the list and its panel. The language files name the list's
// entries.
const struct {
    // The text is UTF-8 and is read with fromUtf8, since it holds Polish letters. The order of
    // these rows is the page number used by buildPages, SelectOptionsPage, refuse and the table in
    // checkFields, so moving a row means changing the numbers in all of them.
    const char* design;
    const char* panel;
} PageRows[TFormUstawienia::PageCount] = {
    {"Ogólne", "PanelGeneral"},
    {"Edytor", "PanelEditor"},
    {"Edycja", "PanelEdit"},
    {"Napisy", "PanelSubtitles"},
    {"Napisy - wygląd", "PanelSubtitlesAppearance"},
    {"Film", "PanelMovie"},
    {"Pełny ekran", "PanelRes"},
    {"Wygląd", "PanelFSView"},
    {"Pasek narzędzi", "PanelToolBar"},
    {"Skojarzenia", "PanelAssociations"},
};

// The character sets of the script list, by index.
constexpr int Charsets[8] = {1, 238, 0, 162, 163, 178, 186, 204};
// The answer of GetSelectedCharset when no valid row is selected. It equals the first entry of
// Charsets, the row SelectCharset falls back to, so both directions agree on the default.
constexpr int DefaultCharset = 1;

// The pages, the header and the bottom buttons take their places from this width. The pages, for
// example, start at 140 and are 720 - 145 = 575 wide, which leaves 5 pixels at the right edge.
constexpr int DialogWidth = 720;

// The priority classes of the priority list, by index.
constexpr int Priorities[4] = {256, 128, 32, 64};

// The captions of the built-in type boxes, in the order of BuiltInTypes.
const char* const TypeCaptions[15] = {"&ASF", "A&VI", "&IVF", "M&1V", "M&OV", "MP&2", "MP2V", "M&PA",
                                      "MP&E", "MPE&G", "&MPG", "&QT",  "&WMV", "&DIVX", "&VOB"};
// Object names of the type boxes, again in the order of BuiltInTypes. The captions above carry the
// keyboard marks and may be shown differently, so these names are the stable way to tell the boxes
// apart.
const char* const TypeNames[15] = {"CheckBoxASF", "CheckBoxAVI", "CheckBoxIVF",  "CheckBoxM1V", "CheckBoxMOV",
                                   "CheckBoxMP2", "CheckBoxMP2V", "CheckBoxMPA", "CheckBoxMPE", "CheckBoxMPEG",
                                   "CheckBoxMPG", "CheckBoxQT",   "CheckBoxWMV", "CheckBoxDIVX", "CheckBoxVOB"};
// Where each type box stands in the three rows of five (the rows read ASF M1V MP2V MPEG
// VOB / AVI MOV MPA MPG WMV / IVF MP2 MPE QT DIVX).
constexpr int TypeGridIndex[15] = {0, 5, 10, 1, 6, 11, 2, 7, 12, 3, 8, 13, 4, 9, 14};

// The order of the toolbar boxes in the two columns, by their numbers.
constexpr int ToolbarLeftColumn[11] = {1, 2, 21, 3, 4, 5, 6, 7, 8, 9, 10};
// The numbers count from 1, as in the boxes' names. Together the two columns hold each number from
// 1 to 21 once; a number left out would leave its box without a place on the page, and one given
// twice would put the same box into the grid twice.
constexpr int ToolbarRightColumn[10] = {11, 12, 13, 14, 20, 15, 18, 17, 16, 19};

// Paints a horizontal gradient over the rectangle, from `start` at the left column to
// `end` at the right one, each component stepping by its own fraction and cut when drawn.
void DrawGradient(QPainter& painter, const QRect& rect, const QColor& end, const QColor& start)
{
    const int w = rect.width();
    // A width of 1 would divide by zero below, so nothing is drawn for it or for an empty
    // rectangle.
    if (w - 1 <= 0)
        return;
    // There is one step fewer than there are columns, so that the last column gets the end colour.
    // From 128 to 192 over 5 columns the step is 64 / 4 = 16, giving 128, 144, 160, 176 and 192.
    const double steps = double(w - 1);
    const double dr = (end.red() - start.red()) / steps;
    const double dg = (end.green() - start.green()) / steps;
    const double db = (end.blue() - start.blue()) / steps;
    // The running values stay fractional and are cut for drawing alone. The header is 568 columns
    // wide and rises by 64, about 0.11 a column; whole numbers would lose that step entirely and
    // paint one flat colour.
    double r = start.red(), g = start.green(), b = start.blue();
    for (int x = 0; x < w; ++x) {
        painter.setPen(QColor(int(r), int(g), int(b)));
        painter.drawLine(rect.left() + x, rect.top(), rect.left() + x, rect.top() + rect.height() - 1);
        r += dr;
        g += dg;
        b += db;
    }
}

QStringList screenFonts()
{
    // The families are sorted without regard to letter case, so a name that begins with a small
    // letter stands among its neighbours and not after all the capitals.
    QStringList fonts = QFontDatabase::families();
    fonts.sort(Qt::CaseInsensitive);
    return fonts;
}

// Trims blanks and control characters at both ends.
QString trimmedText(const QString& text)
{
    // The two ends move toward each other and stop when they meet, so a text of nothing but blanks
    // gives an empty one. Codes up to 32 count as blank; a no-break space, code 160, is kept,
    // which is where this differs from QString::trimmed.
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first).unicode() <= 32)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}

// The items of an editable combo box replaced, its typed text kept.
void setItemsKeepingText(QComboBox* box, const QStringList& items)
{
    // The text has to be saved first: clearing the box empties its edit line, and adding items to
    // an empty box selects the first of them and writes it there. Without the last step the font
    // the opener had filled in would turn into the first font of the list.
    const QString text = box->currentText();
    box->clear();
    box->addItems(items);
    box->setEditText(text);
}

} // namespace

// Turns a row of the priority list into its class: rows 0 to 3 give 256, 128, 32 and 64. Any other
// index, including the -1 of a list with nothing selected, gives 128.
int PriorityOfIndex(int index)
{
    return index >= 0 && index < 4 ? Priorities[index] : 128;
}

// The reverse of PriorityOfIndex for the four known classes. An unknown class gives -1, which
// selects nothing when it is passed to the combo box.
int IndexOfPriority(int priorityClass)
{
    for (int i = 0; i < 4; ++i)
        if (Priorities[i] == priorityClass)
            return i;
    return -1;
}

// Cuts out the first pair of parentheses with what stands between them. In "Open (Ctrl+O)" they
// are at 5 and 12, so 8 characters go and the blank left at the end is trimmed, which gives
// "Open". A text that lacks either sign comes back untouched; one whose first ")" stands before
// its first "(" is merely trimmed.
QString HintWithoutShortcut(const QString& text)
{
    const qsizetype open = text.indexOf(u'(');
    const qsizetype close = text.indexOf(u')');
    if (open < 0 || close < 0)
        return text;
    QString rest = text;
    if (close > open)
        rest.remove(open, close - open + 1);
    return trimmedText(rest);
}

// The order in here matters. The empty pages come first, then buildPages fills them, and the
// example colours and the dependency rules come last, because both work on controls that
// buildPages creates.
TFormUstawienia::TFormUstawienia(const QString& programPath, QWidget* parent, TAppInfo* appInfo)
    : TavimorDialog("FormUstawienia", FormCode::Options, parent, appInfo)
    , m_programPath(programPath)
{
    setWindowTitle(QStringLiteral("Opcje"));
    SetHelpTopic(this, HelpTopic);
    // Wide enough for the longest captions in the desktop's fonts.
    setFixedSize(DialogWidth, 463);
    // Set on the dialog before its children are made, so they take over the 8 point size. The page
    // list and the header text then choose 9 points for themselves.
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);

    ListBox1 = named(new QListWidget(this), "ListBox1");
    ListBox1->setGeometry(10, 10, 122, 401);
    QFont listFont = ListBox1->font();
    listFont.setPointSize(9);
    ListBox1->setFont(listFont);
    for (const auto& row : PageRows) {
        auto* item = new QListWidgetItem(QString::fromUtf8(row.design), ListBox1);
        // A width of 0 leaves the width of the row to the list; 18 is the least height.
        // fitPageList raises the height later if the font in use needs more.
        item->setSizeHint(QSize(0, 18));
    }

    // The header: the gradient, the page's name over it.
    ImageGradient = named(new QLabel(this), "ImageGradient");
    // The width is 720 - 122 - 30 = 568, so the strip runs from 140 to 708 and begins level with
    // the pages below it.
    ImageGradient->setGeometry(140, 10, width() - ListBox1->width() - 30, 21);
    LabelSubject = MakePlainLabel(this, "LabelSubject", QString());
    LabelSubject->setGeometry(150, 12, DialogWidth - 170, 18);
    QFont subject = LabelSubject->font();
    subject.setPointSize(9);
    subject.setBold(true);
    LabelSubject->setFont(subject);
    LabelSubject->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    LabelSubject->raise();

    for (int i = 0; i < PageCount; ++i) {
        Pages[size_t(i)] = named(new QWidget(this), PageRows[i].panel);
        // All pages lie in the same place and start out hidden. ListBox1Click shows one at a time,
        // and CurrentPage depends on there being no more than one.
        Pages[size_t(i)]->setGeometry(140, 40, DialogWidth - 145, 371);
        Pages[size_t(i)]->hide();
    }
    buildPages();

    auto* bevel = named(new QFrame(this), "BevelBottom");
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(10, 421, DialogWidth - 20, 2);
    CheckBoxSaveAsDefault =
        named(new QCheckBox(QStringLiteral("Zapisz jako ustawienia domyślne"), this), "CheckBoxSaveAsDefault");
    CheckBoxSaveAsDefault->setGeometry(10, 432, 330, 21);
    CheckBoxSaveAsDefault->setChecked(true);
    ButtonOK = named(new QPushButton(QStringLiteral("OK"), this), "ButtonOK");
    ButtonOK->setGeometry(DialogWidth - 170, 430, 75, 25);
    ButtonOK->setDefault(true);
    ButtonOK->setProperty("tag", 1);
    ButtonCancel = named(new QPushButton(QStringLiteral("Anuluj"), this), "ButtonCancel");
    ButtonCancel->setGeometry(DialogWidth - 85, 430, 75, 25);
    ButtonCancel->setProperty("tag", 2);

    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    // Cancel closes directly. File associations are changed from ButtonOKClick alone, so leaving
    // this way does not touch them, whatever has been ticked.
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The three choosers are stored as functions, so a caller can put something else in their
    // place without changing the button handlers. A replacement has to keep to the same answers:
    // an empty text for a cancelled folder or file, an invalid colour for a cancelled colour.
    chooseFolder = [this](const QString& title, const QString& start) {
        return QFileDialog::getExistingDirectory(this, title, start);
    };
    chooseMediaTool = [this](const QString& start) {
        // With nothing typed yet the file window opens in the current directory.
        return QFileDialog::getOpenFileName(this, QStringLiteral("Wybierz plik GSPOT.EXE"),
                                            start.isEmpty() ? QStringLiteral(".") : start);
    };
    chooseColour = [this](const QColor& start) { return QColorDialog::getColor(start, this); };
    // Brings the example label in line with the colours the members start with. Until then the
    // label shows the colours of the desktop palette.
    SetExampleColours(m_textColour, m_backgroundColour);
    // A box that keeps its first state sends no signal, so the rules are run once by hand.
    // Otherwise the fields that depend on an unticked box would begin enabled.
    applyAllRules();
}

// Builds the pages one block at a time and connects the signals at the end, so the starting values
// set on the way trigger no rule. Most controls are created without a parent and receive the page
// as their parent once their layout belongs to it; a control left out of every layout would have
// neither an owner nor a place.
void TFormUstawienia::buildPages()
{
    // Each page lays its controls out top to bottom.
    const auto page = [this](int index) {
        auto* layout = new QVBoxLayout(Pages[size_t(index)]);
        layout->setContentsMargins(8, 4, 8, 4);
        layout->setSpacing(2);
        return layout;
    };
    const auto check = [](QBoxLayout* layout, const char* name, const char* text, bool indented = false) {
        auto* box = named(new QCheckBox(QString::fromUtf8(text)), name);
        // A box that depends on the one above it is set 18 pixels further in, by way of a row of
        // its own. This is appearance only; the actual dependency is set up by the rules connected
        // at the end.
        if (indented) {
            auto* row = new QHBoxLayout;
            row->addSpacing(18);
            row->addWidget(box, 1);
            layout->addLayout(row);
        } else {
            layout->addWidget(box);
        }
        return box;
    };
    const auto edit = [](const char* name, int maxLength, int width = 60) {
        auto* field = named(new QLineEdit, name);
        // A length of 0 means no limit on typing. The limit is a help while typing and does not
        // replace the range test in checkFields: three characters still allow 999.
        if (maxLength > 0)
            LimitTyping(field, maxLength);
        field->setFixedWidth(width);
        return field;
    };
    const auto heading = [](QBoxLayout* layout, const char* name, const char* text) {
        auto* label = MakePlainLabel(nullptr, name, QString::fromUtf8(text));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        layout->addWidget(label);
        return label;
    };
    // A label, then its field (and what follows it) on one row.
    const auto row = [](QBoxLayout* layout, std::initializer_list<QWidget*> widgets, int indent = 0) {
        auto* line = new QHBoxLayout;
        if (indent)
            line->addSpacing(indent);
        for (QWidget* w : widgets)
            line->addWidget(w);
        // The stretch takes up the spare width, so the controls stay together at the left and do
        // not spread over the page.
        line->addStretch();
        layout->addLayout(line);
    };
    const auto radio = [](const char* name, const char* text) {
        return named(new QRadioButton(QString::fromUtf8(text)), name);
    };
    const auto pathRow = [&](QBoxLayout* layout, const char* labelName, const char* text, const char* editName,
                             const char* buttonName, QLineEdit*& field, QPushButton*& button) {
        // The field is made first because the label is given it as its partner. The field and the
        // button come back through the reference parameters, which are the dialog's members.
        field = named(new QLineEdit, editName);
        layout->addWidget(MakePlainLabel(nullptr, labelName, QString::fromUtf8(text), field));
        button = named(new QPushButton(QStringLiteral("...")), buttonName);
        button->setFixedWidth(30);
        auto* line = new QHBoxLayout;
        line->addWidget(field, 1);
        line->addWidget(button);
        layout->addLayout(line);
    };

    // Page 0: general.
    {
        QVBoxLayout* l = page(0);
        ComboBoxPriority = named(new QComboBox, "ComboBoxPriority");
        // The entries have to stay in the order of the Priorities table, since the row number is
        // all that links a name to its class.
        ComboBoxPriority->addItems({QStringLiteral("Realtime"), QStringLiteral("High"), QStringLiteral("Normal"),
                                    QStringLiteral("Low")});
        l->addWidget(MakePlainLabel(nullptr, "LabelPriority", QStringLiteral("Startowy priorytet programu:"),
                                    ComboBoxPriority));
        row(l, {ComboBoxPriority});
        ComboBoxShutDownKind = named(new QComboBox, "ComboBoxShutDownKind");
        ComboBoxShutDownKind->addItems({QStringLiteral("Power-off"), QStringLiteral("Log-off"),
                                        QStringLiteral("Reboot"), QStringLiteral("Suspend"),
                                        QStringLiteral("Hibernate"), QStringLiteral("Monitor-off")});
        l->addWidget(MakePlainLabel(nullptr, "LabelShutDownKind",
                                    QStringLiteral("Domyślny sposób wyłączenia komputera:"), ComboBoxShutDownKind));
        row(l, {ComboBoxShutDownKind});
        l->addSpacing(6);
        CheckBoxKeepSettingsInRegistry =
            check(l, "CheckBoxKeepSettingsInRegistry",
                  "Przechowuj ustawienia programu w rejestrze (w przeciwnym wypadku w pliku .INI)");
        CheckBoxResumeWhenCrash =
            check(l, "CheckBoxResumeWhenCrash", "Po zawieszeniu systemu przywracaj odtwarzanie ostatniego filmu");
        CheckBoxRestoreVolume = check(l, "CheckBoxRestoreVolume", "Nie zapamiętuj ostatinego poziomu głośności");
        l->addSpacing(6);
        pathRow(l, "LabelMovieDir", "Domyślny katalog z filmami", "EditKatalogZFilmami", "ButtonMovieDir",
                EditKatalogZFilmami, ButtonMovieDir);
        pathRow(l, "Label7", "Domyślny katalog z &napisami", "EditKatalogZNapisami", "Button3", EditKatalogZNapisami,
                Button3);
        pathRow(l, "LabelGSpotDir", "Ścieżka do programu GSpot", "EditGSpotDir", "ButtonGSpotDir", EditGSpotDir,
                ButtonGSpotDir);
        l->addStretch();
    }

    // Page 1: editor.
    {
        QVBoxLayout* l = page(1);
        heading(l, "Label6", "Różne");
        CheckBoxAutoSave = named(new QCheckBox(QStringLiteral("Zapisuj plik napisów co ")), "CheckBoxAutoSave");
        EditAutoSave = edit("EditAutoSave", 3, 40);
        row(l, {CheckBoxAutoSave, EditAutoSave, MakePlainLabel(nullptr, "LabelMinut", QStringLiteral("minut (1-60)"))});
        CheckBoxCreateBackupFile =
            check(l, "CheckBoxCreateBackupFile", "Twórz kopię zapasową pliku z napisami (*.&bak)");
        EditBakCount = edit("EditBakCount", 3, 40);
        row(l, {MakePlainLabel(nullptr, "LabelBakCount", QStringLiteral("Ilość plików kopii zapasowych:"), EditBakCount),
                EditBakCount},
            18);
        CheckBoxOgniskoNaRichEdit =
            check(l, "CheckBoxOgniskoNaRichEdit", "&Focus na pole edycyjne po wyświetleniu napisu");
        ComboBoxEditorFonts = named(new QComboBox, "ComboBoxEditorFonts");
        ComboBoxEditorFonts->setEditable(true);
        ComboBoxEditorFonts->setMinimumWidth(180);
        EditEditorFontSize = edit("EditEditorFontSize", 3, 40);
        row(l, {MakePlainLabel(nullptr, "LabelFont", QStringLiteral("&Czcionka edytora"), ComboBoxEditorFonts),
                ComboBoxEditorFonts,
                MakePlainLabel(nullptr, "LabelFntSize", QStringLiteral("&wielkość (6-22)"), EditEditorFontSize),
                EditEditorFontSize});
        l->addSpacing(6);
        heading(l, "LabelColorHighlighting", "Podświetlanie kolorami");
        CheckBoxHighlBad = check(l, "CheckBoxHighlBad", "Zaznaczaj czerwoną czcionką linie o błędnym formacie");
        CheckBoxHighlNotSort = check(l, "CheckBoxHighlNotSort", "Zaznaczaj czerwonym tłem nieposortowane linie");
        CheckBoxHighlGray = check(l, "CheckBoxHighlGray", "Rozjaśniaj krótko wyświetlane linie");
        CheckBoxHighGreen = check(l, "CheckBoxHighGreen", "Zaznaczaj na zielono bardzo krótko wyświetlane linie");
        CheckBoxEditorOnCurLine =
            check(l, "CheckBoxEditorOnCurLine",
                  "Po włączeniu edytora napisów przenoś kursor na akutalnie wyświetlany napis");
        l->addStretch();
    }

    // Page 2: editing.
    {
        QVBoxLayout* l = page(2);
        heading(l, "Label8", "Reakcja");
        EditSzybkoscReakcji = edit("EditSzybkoscReakcji", 7);
        // A starting text for the case that the opener fills in nothing.
        EditSzybkoscReakcji->setText(QStringLiteral("0.25000"));
        auto* reaction = MakePlainLabel(
            nullptr, "Label1",
            QStringLiteral("&Szybkość reakcji w sekundach (do opcji \"Wstaw klatkę początkową\")"), EditSzybkoscReakcji);
        l->addWidget(reaction);
        row(l, {EditSzybkoscReakcji}, 18);
        CheckBoxKoncowaReakcja = check(l, "CheckBoxKoncowaReakcja", "&Zastosuj dla \"Wstaw klatkę końcową\"", true);
        CheckBoxReakcjaPrzyOpoznieniu = check(l, "CheckBoxReakcjaPrzyOpoznieniu",
                                              "Z&astosuj przy badaniu opóźnienia napisów względem filmu", true);
        l->addSpacing(6);
        heading(l, "Label9", "Wstawianie klatki");
        CheckBoxLeveDiff =
            check(l, "CheckBoxLeveDiff",
                  "&Przy wstawianiu klatki początkowej zachowaj poprzednią różnicę między klatkami");
        CheckBoxKursorWDol =
            check(l, "CheckBoxKursorWDol",
                  "Po &wstawieniu klatki początkowej napisu przenieś kursor do następnego wiersza");
        l->addSpacing(6);
        heading(l, "LabelDefSubShowTime", "Domyślny czas wyświetlania napisu");
        EditDefShow50 = edit("EditDefShow50", 7);
        EditDefShowAdd = edit("EditDefShowAdd", 7);
        row(l, {MakePlainLabel(nullptr, "LabelDef50", QStringLiteral("&Czas na 50 znakow napisu"), EditDefShow50),
                EditDefShow50,
                MakePlainLabel(nullptr, "LabelDefAdd", QStringLiteral("plus &dodatkowo [sek.]"), EditDefShowAdd),
                EditDefShowAdd});
        l->addSpacing(6);
        CheckBoxAttachMovieInfo = check(l, "CheckBoxAttachMovieInfo",
                                        "Podczas zapisywania pliku napisów umieszczaj inforamcje o filmie");
        l->addStretch();
    }

    // Page 3: subtitles.
    {
        QVBoxLayout* l = page(3);
        CheckBoxAutoSubOpen = check(l, "CheckBoxAutoSubOpen", "Automatyczne &otwieraj napisy po wczytaniu filmu");
        CheckBoxAutoSubOpenAny = check(l, "CheckBoxAutoSubOpenAny",
                                       "Nawet jeżeli nazwa pliku filmu nie pasuje do nazwy pliku filmu", true);
        CheckBoxSubVer = check(l, "CheckBoxSubVer",
                               "&Przy automatycznym otwarciu pliku z napisami proponuj różne wersje językowe", true);
        CheckBoxAutoSub =
            check(l, "CheckBoxAutoSub", "Automatycznie &włączaj wyświetlanie napisów po wczytaniu pliku tekstowego");
        CheckBoxDontLoadAtReader = check(l, "CheckBoxDontLoadAtReader",
                                         "Nie włączaj wyświetlania napisów, gdy włączony jest lektor napisów", true);
        CheckBoxDostosujWiersze =
            check(l, "CheckBoxDostosujWiersze", "&Dostosuj szerokość wierszy napisów, jeżeli wychodzą poza ekran");
        CheckBoxInterprMDVD =
            check(l, "CheckBoxInterprMDVD", "Interpretuj w napisach kody kontrolne mDVDp (np. {y:i}{c:$FA0530} )");
        CheckBoxNotSorted =
            check(l, "CheckBoxNotSorted", "Podczas oglądania filmu informuj o nieposortowanych napisach");
        CheckBoxItalicSlash = named(new QCheckBox(QStringLiteral("/")), "CheckBoxItalicSlash");
        CheckBoxItalicAster = named(new QCheckBox(QStringLiteral("*")), "CheckBoxItalicAster");
        CheckBoxItalicHash = named(new QCheckBox(QStringLiteral("#")), "CheckBoxItalicHash");
        row(l, {MakePlainLabel(nullptr, "LabelItalic", QStringLiteral("Wyświetlaj w kursywie wiersze zaczynające się od:")),
                CheckBoxItalicSlash, CheckBoxItalicAster, CheckBoxItalicHash});
        EditSubDiff = edit("EditSubDiff", 0, 40);
        row(l, {MakePlainLabel(nullptr, "LabelSubDiff",
                               QStringLiteral("Minimalny odstęp między wyświetlanymi napisami (w klatkach) [1-20]:"),
                               EditSubDiff),
                EditSubDiff});
        EditOpoznienieWlNap = edit("EditOpoznienieWlNap", 0, 60);
        row(l, {MakePlainLabel(nullptr, "Label5", QStringLiteral("Opóźnienie wyświetlania napisów przy przewijaniu [ms]"),
                               EditOpoznienieWlNap),
                EditOpoznienieWlNap});
        l->addStretch();
    }

    // Page 4: subtitle font and placement.
    {
        QVBoxLayout* l = page(4);
        heading(l, "Label3", "Czcionka - pełny ekran");
        ComboBoxFont = named(new QComboBox, "ComboBoxFont");
        ComboBoxFont->setEditable(true);
        ComboBoxFont->setMinimumWidth(160);
        ComboBoxSize = named(new QComboBox, "ComboBoxSize");
        ComboBoxSize->setEditable(true);
        // The box can be edited, so sizes between the listed ones may be typed. Two characters are
        // enough for the 4 to 99 its label names.
        ComboBoxSize->lineEdit()->setMaxLength(2);
        for (const char* size : {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48",
                                 "72"})
            ComboBoxSize->addItem(QLatin1String(size));
        ComboBoxSize->setFixedWidth(55);
        CheckBoxBoldFS = named(new QCheckBox(QStringLiteral("pogrubiona")), "CheckBoxBoldFS");
        row(l, {MakePlainLabel(nullptr, "Label11", QStringLiteral("Nazwa"), ComboBoxFont), ComboBoxFont,
                MakePlainLabel(nullptr, "Label10", QStringLiteral("wielkość (4-99)"), ComboBoxSize), ComboBoxSize,
                CheckBoxBoldFS});
        // Created without entries. Whoever fills it has to keep the order of the Charsets table,
        // because GetSelectedCharset and SelectCharset go by the row number. While it is empty,
        // its index is -1 and the default character set is reported.
        ComboBoxCharset = named(new QComboBox, "ComboBoxCharset");
        ComboBoxCharset->setMinimumWidth(140);
        row(l, {MakePlainLabel(nullptr, "Label12", QStringLiteral("Skrypt:"), ComboBoxCharset), ComboBoxCharset});

        auto* sizes = named(new QGroupBox(QStringLiteral("Rozmiar czcionki napisów")), "GroupBoxFntSiz");
        auto* sizesLayout = new QGridLayout(sizes);
        sizesLayout->setVerticalSpacing(0);
        // Radio buttons under one parent widget exclude each other, so these three form a single
        // choice through the group box they are laid out in.
        RadioButtonFntSizConst = radio("RadioButtonFntSizConst", "Stała wielkość");
        RadioButtonFntSizIndWindow = radio("RadioButtonFntSizIndWindow", "Zależny od wielkości okna");
        RadioButtonFntSizMovie = radio("RadioButtonFntSizMovie", "Zależny od wielkości obrazu filmu (Zoom)");
        EditMinFontSize = edit("EditMinFontSize", 0, 40);
        LabelMinFontSize =
            MakePlainLabel(nullptr, "LabelMinFontSize", QStringLiteral("Minimalny rozmiar czcionki (2-50):"),
                           EditMinFontSize);
        sizesLayout->addWidget(RadioButtonFntSizConst, 0, 0, 1, 2);
        sizesLayout->addWidget(RadioButtonFntSizIndWindow, 1, 0, 1, 2);
        sizesLayout->addWidget(RadioButtonFntSizMovie, 2, 0, 1, 2);
        sizesLayout->addWidget(LabelMinFontSize, 3, 0);
        sizesLayout->addWidget(EditMinFontSize, 3, 1);

        ButtonFont = named(new QPushButton(QStringLiteral("Kolor napisu")), "ButtonFont");
        ButtonFontOutline = named(new QPushButton(QStringLiteral("Kolor tła naisu")), "ButtonFontOutline");
        PanelExampleText = MakePlainLabel(nullptr, "PanelExampleText", QStringLiteral("Text... 123..."));
        PanelExampleText->setAlignment(Qt::AlignCenter);
        // Without this the label would not paint its own background, and the background colour
        // chosen for the subtitles would not be seen in the example.
        PanelExampleText->setAutoFillBackground(true);
        PanelExampleText->setMinimumHeight(40);
        QFont example = PanelExampleText->font();
        example.setPointSize(9);
        example.setBold(true);
        PanelExampleText->setFont(example);
        auto* colours = new QVBoxLayout;
        colours->addWidget(ButtonFont);
        colours->addWidget(ButtonFontOutline);
        colours->addWidget(PanelExampleText, 1);
        auto* middle = new QHBoxLayout;
        middle->addWidget(sizes, 1);
        middle->addLayout(colours, 1);
        l->addLayout(middle);

        auto* anchor = named(new QGroupBox(QStringLiteral("Pozycja napisów w pionie ustawiana wg:")),
                             "GroupBoxSubAnchor");
        auto* anchorLayout = new QGridLayout(anchor);
        anchorLayout->setVerticalSpacing(0);
        RadioButtonSubAnchorMovie = radio("RadioButtonSubAnchorMovie", "Dołu obrazu filmu");
        RadioButtonSubAnchorTopMovie = radio("RadioButtonSubAnchorTopMovie", "Góry obrazu filmu");
        RadioButtonSubAnchorScreen = radio("RadioButtonSubAnchorScreen", "Dołu ekranu");
        RadioButtonSubAnchorTopScreen = radio("RadioButtonSubAnchorTopScreen", "Góry ekranu");
        anchorLayout->addWidget(RadioButtonSubAnchorMovie, 0, 0);
        anchorLayout->addWidget(RadioButtonSubAnchorTopMovie, 1, 0);
        anchorLayout->addWidget(RadioButtonSubAnchorScreen, 0, 1);
        anchorLayout->addWidget(RadioButtonSubAnchorTopScreen, 1, 1);
        l->addWidget(anchor);

        // The two alignment pairs, each on a panel of its own so each is one choice.
        auto* align = named(new QGroupBox(QStringLiteral("Wyrównywanie napisów")), "GroupBoxSubtitlesAlign");
        auto* alignLayout = new QHBoxLayout(align);
        auto* horizontal = named(new QWidget, "PanelSubAlignHorizontal");
        auto* horizontalLayout = new QHBoxLayout(horizontal);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        RadioButtonSubAlignLeft = radio("RadioButtonSubAlignLeft", "Lewa");
        RadioButtonSubAlignCenter = radio("RadioButtonSubAlignCenter", "Środek");
        horizontalLayout->addWidget(RadioButtonSubAlignLeft);
        horizontalLayout->addWidget(RadioButtonSubAlignCenter);
        auto* vertical = named(new QWidget, "PanelSubAlignVertical");
        auto* verticalLayout = new QHBoxLayout(vertical);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        RadioButtonSubAlignUp = radio("RadioButtonSubAlignUp", "Góra");
        RadioButtonSubAlignBottom = radio("RadioButtonSubAlignBottom", "Dół");
        verticalLayout->addWidget(RadioButtonSubAlignUp);
        verticalLayout->addWidget(RadioButtonSubAlignBottom);
        alignLayout->addWidget(horizontal);
        alignLayout->addWidget(vertical);
        l->addWidget(align);
        l->addStretch();
    }

    // Page 5: movie.
    {
        QVBoxLayout* l = page(5);
        CheckBoxAutoPlay = check(l, "CheckBoxAutoPlay", "&Automatycznie odtwarzaj filmu po wczytaniu");
        CheckBoxUseIndividualIni = named(
            new QCheckBox(QStringLiteral("Używaj indywidualnych ustawień dla każdego filmu dłuższego niż")),
            "CheckBoxUseIndividualIni");
        EditLen = edit("EditLen", 0, 40);
        row(l, {CheckBoxUseIndividualIni, EditLen, MakePlainLabel(nullptr, "LabelLen", QStringLiteral("minut"))});
        CheckBoxInSubsDir =
            check(l, "CheckBoxInSubsDir", "Twórz pliki *.INI tylko w domyślnym katalogu z napisami", true);
        CheckBoxIndivINIHidden = check(l, "CheckBoxIndivINIHidden", "Twórz pliki z atrybutem \"ukryty\"", true);
        CheckBoxCloseForMovie =
            named(new QCheckBox(QStringLiteral("Zamykaj program dla filmów krótszych niż")), "CheckBoxCloseForMovie");
        EditCloseLen = edit("EditCloseLen", 0, 40);
        row(l, {CheckBoxCloseForMovie, EditCloseLen,
                MakePlainLabel(nullptr, "LabelCloseLen", QStringLiteral("minut"))});
        CheckBoxCloseJustCmdLine =
            check(l, "CheckBoxCloseJustCmdLine", "Tylko dla filmu otwartego z linii komend", true);
        CheckBoxNextVolCheck = check(l, "CheckBoxNextVolCheck", "Po zakończeniu filmu szukaj następnego odcinka");
        CheckBoxNextVolCheckCDDrive = check(l, "CheckBoxNextVolCheckCDDrive", "Szukaj na innych dyskach CD-ROM", true);
        CheckBoxNextVolCheckOtherDrive =
            check(l, "CheckBoxNextVolCheckOtherDrive", "Szukaj na innych dyskach twardych", true);
        CheckBoxNextVolCheckSerials =
            check(l, "CheckBoxNextVolCheckSerials", "Szukaj następnego odcinka serialu", true);
        CheckBoxNextVolCheckDirsNum =
            check(l, "CheckBoxNextVolCheckDirsNum",
                  "Szukaj dla numerowanego katalogu nadrzędnego (cd1/f.avi, cd2/f.avi...)", true);
        CheckBoxLastPos =
            check(l, "CheckBoxLastPos", "Przywracaj poprzednią pozycję filmu przy powtórnym otwieraniu");
        EditBackward = edit("EditBackward", 0, 50);
        EditForward = edit("EditForward", 0, 50);
        row(l, {MakePlainLabel(nullptr, "LabelBackward", QStringLiteral("Przewinięcie w lewo"), EditBackward),
                EditBackward,
                MakePlainLabel(nullptr, "LabelForward", QStringLiteral("Przewinięcie w prawo"), EditForward),
                EditForward});
        CheckBoxPauseOnMinimize = check(l, "CheckBoxPauseOnMinimize",
                                        "Wstrzymaj film, gdy okno aplikacji jest zmininmalizowane");
        CheckBoxOnDialog = check(l, "CheckBoxOnDialog", "Wstrzymaj film, gdy wyświetlane okno dialogowe");
        CheckBoxPauseOnDeactivate =
            check(l, "CheckBoxPauseOnDeactivate", "Wstrzymaj film, gdy okno aplikacji nie jest aktywne");
        l->addStretch();
    }

    // Page 6: full screen.
    {
        QVBoxLayout* l = page(6);
        CheckBoxAutoFS = check(l, "CheckBoxAutoFS", "Włączaj \"pełny ekran\" dla plików wideo otwartych z menu");
        CheckBoxAutoFSCommandLine =
            check(l, "CheckBoxAutoFSCommandLine",
                  "Włączaj \"pełny ekran\" jeżeli plik filmu wywołany jest z linii komend (lub przez skojarzenie)");
        l->addSpacing(6);
        heading(l, "LabelResFS", "Rozdzielczość filmu na pełnym ekranie");
        // The resolution choice and the colour-depth choice are two groups of their own.
        auto* resolution = named(new QWidget, "PanelResChange");
        // The radio buttons become children of this panel and not of the page, which keeps the
        // resolution choice apart from the colour choice further down. On one shared parent,
        // picking a colour depth would clear the chosen resolution.
        auto* r = new QVBoxLayout(resolution);
        r->setContentsMargins(0, 0, 0, 0);
        r->setSpacing(2);
        RadioButtonDontChange = radio("RadioButtonDontChange", "Nie zmieniaj");
        RadioButtonChangeTo = radio("RadioButtonChangeTo", "Zmień na:");
        ComboBoxRes = named(new QComboBox, "ComboBoxRes");
        RadioButtonAutoChange = radio("RadioButtonAutoChange", "Zmień automatycznie, zależnie od rozdzielczości filmu");
        CheckBoxNoMoreRes = named(new QCheckBox(QStringLiteral("nie większa niż:")), "CheckBoxNoMoreRes");
        ComboBoxNoMoreRes = named(new QComboBox, "ComboBoxNoMoreRes");
        r->addWidget(RadioButtonDontChange);
        row(r, {RadioButtonChangeTo, ComboBoxRes});
        r->addWidget(RadioButtonAutoChange);
        row(r, {CheckBoxNoMoreRes, ComboBoxNoMoreRes}, 18);
        l->addWidget(resolution);
        l->addSpacing(6);
        heading(l, "LabelBpp", "Ilość kolorów");
        auto* depth = named(new QWidget, "PanelColChange");
        auto* d = new QVBoxLayout(depth);
        d->setContentsMargins(0, 0, 0, 0);
        d->setSpacing(2);
        RadioButtonColDontChange = radio("RadioButtonColDontChange", "Nie zmieniaj");
        RadioButtonColMaxBpp = radio("RadioButtonColMaxBpp", "Maksymalna dla danej rozdzielczości");
        d->addWidget(RadioButtonColDontChange);
        d->addWidget(RadioButtonColMaxBpp);
        l->addWidget(depth);
        l->addSpacing(6);
        CheckBoxFSSubCursor =
            check(l, "CheckBoxFSSubCursor", "W&ychodząc z trybu pełnoekranowego ustaw kursor na aktualnym napisie");
        CheckBoxFS_Windowed =
            check(l, "CheckBoxFS_Windowed", "Zapamiętuj przy wyjściu ostatni tryb (pełny ekran/w okienku)");
        l->addStretch();
    }

    // Page 7: appearance.
    {
        QVBoxLayout* l = page(7);
        CheckBoxAuto100Perc =
            check(l, "CheckBoxAuto100Perc", "Ustawiaj wielkość okna programu na 100% wielkości filmu");
        CheckBoxSet43RatioInSVCD =
            check(l, "CheckBoxSet43RatioInSVCD", "Ustaw proporcje obrazu na 4:3 dla filmów SVCD");
        heading(l, "Label16", "Elementy paska statusu");
        CheckBoxSBframe = named(new QCheckBox(QStringLiteral("Pozycja klatkowa")), "CheckBoxSBframe");
        CheckBoxSBmpl2 = named(new QCheckBox(QStringLiteral("Pozycja czasowa (MPL2)")), "CheckBoxSBmpl2");
        CheckBoxSBtime = named(new QCheckBox(QStringLiteral("Pozycja czasowa")), "CheckBoxSBtime");
        row(l, {CheckBoxSBframe, CheckBoxSBmpl2, CheckBoxSBtime});
        EditSBwidth = edit("EditSBwidth", 4, 40);
        row(l, {MakePlainLabel(nullptr, "Label17", QStringLiteral("Szerokość elementów:"), EditSBwidth), EditSBwidth,
                MakePlainLabel(nullptr, "Label18", QStringLiteral("%"))});
        heading(l, "LabelMessageBoxPosition", "Pozycja tekstu informacyjnego");
        auto* positions = named(new QWidget, "PanelMessageBoxPosition");
        auto* p = new QHBoxLayout(positions);
        p->setContentsMargins(0, 0, 0, 0);
        RadioButtonMBPCentered = radio("RadioButtonMBPCentered", "Na środku okna");
        RadioButtonMBPTopRight = radio("RadioButtonMBPTopRight", "Prawy górny róg okna");
        // One position is chosen from the start, so the group has an answer even before the
        // settings are filled in. The signals are not yet connected here; applyAllRules later
        // brings the dependent box into line.
        RadioButtonMBPTopRight->setChecked(true);
        RadioButtonMBPDontDisplay = radio("RadioButtonMBPDontDisplay", "Nie wyświetlaj");
        p->addWidget(RadioButtonMBPCentered);
        p->addWidget(RadioButtonMBPTopRight);
        p->addWidget(RadioButtonMBPDontDisplay);
        p->addStretch();
        l->addWidget(positions);
        EditFSInfoFontSize = edit("EditFSInfoFontSize", 7, 40);
        EditOSDDelay = edit("EditOSDDelay", 7, 50);
        // The comma is accepted: checkFields turns it into a dot before reading, so this text
        // counts as 1500 milliseconds.
        EditOSDDelay->setText(QStringLiteral("1,5"));
        row(l, {MakePlainLabel(nullptr, "LabelFSInfoFontSize", QStringLiteral("Wielkość czcionki informacji (10-60):"),
                               EditFSInfoFontSize),
                EditFSInfoFontSize});
        row(l, {MakePlainLabel(nullptr, "LabelOSDDelay", QStringLiteral("Czas wyświetlania OSD [s]:"), EditOSDDelay),
                EditOSDDelay});
        CheckBoxMessageInWindowed = check(l, "CheckBoxMessageInWindowed", "Wyświetlaj również w trybie okienkowym");
        CheckBoxSimpleTransorm =
            check(l, "CheckBoxSimpleTransorm", "Szybka transformacja obrazu/napisów za pomocą myszki");
        CheckBoxSimpleTransFS = check(l, "CheckBoxSimpleTransFS", "Tylko na pełnym ekranie", true);
        CheckBoxStopPlaying = check(l, "CheckBoxStopPlaying", "Wstrzymuj odtwarzanie przy zmianie wielkości obrazu");
        CheckBoxShowRectLines =
            check(l, "CheckBoxShowRectLines", "Rysuj na ekranie linie pomocnicze przy zmianie wielkości obrazu");
        CheckBoxTransparentPanel =
            check(l, "CheckBoxTransparentPanel", "Ustaw kolor panelu kontrolnego jako przezroczysty");
        auto* tray = named(new QGroupBox(QStringLiteral("Ikona w Tray'u")), "GroupBoxTrayIcon");
        auto* t = new QHBoxLayout(tray);
        t->setContentsMargins(6, 0, 6, 0);
        const char* trayNames[4] = {"RadioButtonTray0", "RadioButtonTray1", "RadioButtonTray2", "RadioButtonTray3"};
        const char* trayTexts[4] = {"Nigdy", "Tylko dla Ctrl+/", "Gdy zminimaliowany", "Zawsze"};
        for (int i = 0; i < 4; ++i) {
            RadioButtonTray[size_t(i)] = radio(trayNames[i], trayTexts[i]);
            t->addWidget(RadioButtonTray[size_t(i)]);
        }
        l->addWidget(tray);
        l->addStretch();
    }

    // Page 8: toolbar.
    {
        QVBoxLayout* l = page(8);
        heading(l, "LabelTB", "Widoczne przyciski");
        auto* grid = new QGridLayout;
        grid->setVerticalSpacing(0);
        for (int i = 0; i < 21; ++i) {
            // The names count from 1 to 21 while the array counts from 0, so CheckBoxTB1 is
            // element 0. The column tables use the numbers of the names, hence the 1 taken off
            // where the grid is filled.
            const QByteArray name = "CheckBoxTB" + QByteArray::number(i + 1);
            CheckBoxTB[size_t(i)] = named(new QCheckBox(QStringLiteral("caption")), name.constData());
        }
        for (int r = 0; r < 11; ++r)
            grid->addWidget(CheckBoxTB[size_t(ToolbarLeftColumn[r] - 1)], r, 0);
        for (int r = 0; r < 10; ++r)
            grid->addWidget(CheckBoxTB[size_t(ToolbarRightColumn[r] - 1)], r, 1);
        l->addLayout(grid);
        CheckBoxMenuBreackable = check(l, "CheckBoxMenuBreackable", "\"Łamany\" pasek narzędzi");
        CheckBoxSkinMenu = check(l, "CheckBoxSkinMenu", "Użyj \"skóry\" jako tło menu i paska narzędzi");
        CheckBoxTBCaptions = check(l, "CheckBoxTBCaptions", "Opisy na przyciskach");
        ComboBoxTBStyle = named(new QComboBox, "ComboBoxTBStyle");
        ComboBoxTBStyle->addItems({QStringLiteral("Default"), QStringLiteral("OfficeXP"), QStringLiteral("Stripes")});
        ComboBoxSelectIcons = named(new QComboBox, "ComboBoxSelectIcons");
        // The built-in set first; the language file names it, the options command adds the
        // installed sets after it.
        ComboBoxSelectIcons->addItem(QStringLiteral("Tavimor4000 (wbudowany)"));
        ComboBoxSelectIcons->setMinimumWidth(160);
        row(l, {MakePlainLabel(nullptr, "LabelTBStyle", QStringLiteral("Rodzaj menu:"), ComboBoxTBStyle),
                ComboBoxTBStyle,
                MakePlainLabel(nullptr, "LabelSelectIcons", QStringLiteral("Zestaw ikon:"), ComboBoxSelectIcons),
                ComboBoxSelectIcons});
        l->addStretch();
    }

    // Page 9: associations.
    {
        QVBoxLayout* l = page(9);
        LabelApplicationName = MakePlainLabel(nullptr, "LabelApplicationName", m_programPath);
        LabelApplicationName->setAlignment(Qt::AlignCenter);
        LabelApplicationName->setAutoFillBackground(true);
        // The label is painted in reversed contrast with two colours of the desktop palette: the
        // shadow colour as background and the button colour for the text. The automatic fill set
        // above is what makes the background visible.
        QPalette heading = LabelApplicationName->palette();
        heading.setColor(QPalette::Window, heading.color(QPalette::Shadow));
        heading.setColor(QPalette::WindowText, heading.color(QPalette::Button));
        LabelApplicationName->setPalette(heading);
        l->addWidget(LabelApplicationName);
        auto* types = new QGridLayout;
        for (int i = 0; i < 15; ++i) {
            TypeBoxes[size_t(i)] = named(new QCheckBox(QString::fromLatin1(TypeCaptions[i])), TypeNames[i]);
            // Marks the boxes that stand for file types. ButtonWszystkiePlikiClick and
            // ButtonZadenPlikClick search the whole dialog for check boxes and tell these from all
            // others by this number.
            TypeBoxes[size_t(i)]->setProperty("tag", 997);
            // The table gives a running cell number in a grid five wide: "mov" has index 4 and
            // cell 6, so it goes to row 1, column 1.
            types->addWidget(TypeBoxes[size_t(i)], TypeGridIndex[i] / 5, TypeGridIndex[i] % 5);
        }
        auto* left = new QVBoxLayout;
        left->addLayout(types);
        ButtonWszystkiePliki = named(new QPushButton(QStringLiteral("&Wszystkie")), "ButtonWszystkiePliki");
        ButtonZadenPlik = named(new QPushButton(QStringLiteral("Ża&den")), "ButtonZadenPlik");
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(ButtonWszystkiePliki);
        buttons->addWidget(ButtonZadenPlik);
        buttons->addStretch();
        left->addLayout(buttons);
        LabelSharedTypes = MakePlainLabel(nullptr, "LabelSharedTypes",
                                          QStringLiteral("Zaznaczane i odznaczane razem, bo każda grupa to jeden "
                                                         "typ pliku na tym pulpicie:"));
        LabelSharedTypes->setWordWrap(true);
        LabelSharedTypeGroups = MakePlainLabel(nullptr, "LabelSharedTypeGroups", QString());
        LabelSharedTypeGroups->setWordWrap(true);
        for (QLabel* label : {LabelSharedTypes, LabelSharedTypeGroups}) {
            // Both labels stay hidden until showSharedTypes finds at least two names that belong
            // to the same file type.
            label->setVisible(false);
            left->addWidget(label);
        }
        left->addStretch();

        auto* other = named(new QGroupBox, "GroupBoxOther");
        auto* o = new QVBoxLayout(other);
        o->addWidget(MakePlainLabel(nullptr, "LabelOther", QStringLiteral("Dodatkowe")));
        EditAss = named(new QLineEdit, "EditAss");
        ButtonAddAss = named(new QPushButton(QStringLiteral("+")), "ButtonAddAss");
        ButtonDelAss = named(new QPushButton(QStringLiteral("-")), "ButtonDelAss");
        for (QPushButton* b : {ButtonAddAss, ButtonDelAss}) {
            b->setFixedWidth(25);
            // There is nothing to add or remove yet. EditAssChange and
            // CheckListBoxAssociationClick switch the buttons on when there is.
            b->setEnabled(false);
        }
        auto* add = new QHBoxLayout;
        add->addWidget(EditAss, 1);
        add->addWidget(ButtonAddAss);
        add->addWidget(ButtonDelAss);
        o->addLayout(add);
        CheckListBoxAssociation = named(new QListWidget, "CheckListBoxAssociation");
        o->addWidget(CheckListBoxAssociation, 1);
        other->setFixedWidth(150);

        auto* columns = new QHBoxLayout;
        columns->addLayout(left, 1);
        columns->addWidget(other);
        l->addLayout(columns, 1);
    }

    // The dependent controls follow every change of state, by the user or by filling.
    const auto onToggle = [this](std::initializer_list<QAbstractButton*> buttons, void (TFormUstawienia::*rule)()) {
        // The toggled signal also comes when code sets a box, which clicked does not, so values
        // filled in by the opener update the dependent controls too. The new state is not passed
        // on: each rule reads the controls it needs.
        for (QAbstractButton* b : buttons)
            connect(b, &QAbstractButton::toggled, this, [this, rule] { (this->*rule)(); });
    };
    onToggle({CheckBoxAutoSubOpen}, &TFormUstawienia::CheckBoxAutoSubOpenClick);
    onToggle({CheckBoxAutoSub}, &TFormUstawienia::CheckBoxAutoSubClick);
    onToggle({CheckBoxAutoSave}, &TFormUstawienia::CheckBoxAutoSaveClick);
    onToggle({CheckBoxCreateBackupFile}, &TFormUstawienia::CheckBoxCreateBackupFileClick);
    onToggle({CheckBoxUseIndividualIni, CheckBoxInSubsDir, CheckBoxIndivINIHidden},
             &TFormUstawienia::CheckBoxUseIndividualIniClick);
    onToggle({CheckBoxCloseForMovie}, &TFormUstawienia::CheckBoxCloseForMovieClick);
    onToggle({CheckBoxNextVolCheck}, &TFormUstawienia::CheckBoxNextVolCheckClick);
    onToggle({RadioButtonDontChange, RadioButtonChangeTo, RadioButtonAutoChange, CheckBoxNoMoreRes},
             &TFormUstawienia::CheckBoxNoMoreResClick);
    onToggle({RadioButtonMBPCentered, RadioButtonMBPTopRight, RadioButtonMBPDontDisplay},
             &TFormUstawienia::RadioButtonMBPDontDisplayClick);
    onToggle({CheckBoxSimpleTransorm}, &TFormUstawienia::CheckBoxSimpleTransormClick);
    onToggle({RadioButtonFntSizConst, RadioButtonFntSizIndWindow, RadioButtonFntSizMovie, RadioButtonSubAnchorMovie,
              RadioButtonSubAnchorTopMovie, RadioButtonSubAnchorScreen, RadioButtonSubAnchorTopScreen,
              RadioButtonTray[0], RadioButtonTray[1], RadioButtonTray[2], RadioButtonTray[3]},
             &TFormUstawienia::CheckBoxKeepFontScaleClick);

    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(ButtonMovieDir, &QPushButton::clicked, this, [this] { ButtonMovieDirClick(); });
    connect(ButtonGSpotDir, &QPushButton::clicked, this, [this] { ButtonGSpotDirClick(); });
    connect(ButtonFont, &QPushButton::clicked, this, [this] { ButtonFontClick(); });
    connect(ButtonFontOutline, &QPushButton::clicked, this, [this] { ButtonFontOutlineClick(); });
    // The example follows each typed character as well as a choice from the list, because this
    // signal reports both.
    connect(ComboBoxFont, &QComboBox::currentTextChanged, this, [this] { ComboBoxFontFSEnter(); });
    connect(ComboBoxSize, &QComboBox::currentTextChanged, this, [this] { ComboBoxFontFSEnter(); });
    connect(CheckBoxBoldFS, &QCheckBox::toggled, this, [this] { ComboBoxFontFSEnter(); });
    connect(ButtonWszystkiePliki, &QPushButton::clicked, this, [this] { ButtonWszystkiePlikiClick(); });
    connect(ButtonZadenPlik, &QPushButton::clicked, this, [this] { ButtonZadenPlikClick(); });
    connect(ButtonAddAss, &QPushButton::clicked, this, [this] { ButtonAddAssClick(); });
    connect(ButtonDelAss, &QPushButton::clicked, this, [this] { ButtonDelAssClick(); });
    connect(CheckListBoxAssociation, &QListWidget::currentRowChanged, this,
            [this] { CheckListBoxAssociationClick(); });
    // The type is looked up when the box is toggled, not when the connection is made. That matters
    // because m_boxTypes is still empty here and is filled by takeSharedTypes at each showing; an
    // empty type makes followSharedType return at once.
    for (size_t i = 0; i < TypeBoxes.size(); ++i)
        connect(TypeBoxes[i], &QAbstractButton::toggled, this,
                [this, i](bool checked) { followSharedType(m_boxTypes[i], checked); });
    connect(CheckListBoxAssociation, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // This signal comes for any change of an item, check marks included. The first element of
        // m_boxTypes serves as the sign that the types have been looked up; before that the
        // registry is not asked.
        if (!m_boxTypes[0].isEmpty())
            followSharedType(Platform().fileTypes->fileTypeOf(item->text()), item->checkState() == Qt::Checked);
    });
    connect(EditAss, &QLineEdit::textChanged, this, [this] { EditAssChange(); });
    // Lets eventFilter see the focus enter and leave this field, so that Enter can mean "add"
    // there and "OK" elsewhere.
    EditAss->installEventFilter(this);
}

// --- Lists and pages ---------------------------------------------------------------------

void TFormUstawienia::ListBox1Click()
{
    const int row = ListBox1->currentRow();
    // With no row selected, or a row beyond the known pages, the page on show stays.
    if (row < 0 || row >= PageCount)
        return;
    // Every page is hidden before the chosen one is shown, which keeps at most one page open
    // whatever the state was before.
    for (QWidget* p : Pages)
        p->hide();
    LabelSubject->clear();
    LabelSubject->setText(ListBox1->item(row)->text());
    DrawHeader();
    Pages[size_t(row)]->show();
}

// Changes the page through the list, so the list and the visible page cannot drift apart: the new
// row sends the signal that runs ListBox1Click. If the row is already current, nothing happens.
void TFormUstawienia::SelectOptionsPage(int page)
{
    if (ListBox1->currentRow() != page)
        ListBox1->setCurrentRow(page); // runs the page switch, also while the list is disabled
}

int TFormUstawienia::CurrentPage() const
{
    // Asks whether a page was hidden explicitly and not whether it is visible, since nothing
    // counts as visible while the dialog itself is closed. The answer is -1 until the first page
    // has been opened.
    for (int i = 0; i < PageCount; ++i)
        if (!Pages[size_t(i)]->isHidden())
            return i;
    return -1;
}

void TFormUstawienia::DrawHeader()
{
    const QSize size = ImageGradient->size();
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the picture is handed to the label; a pixmap
        // should not be passed on while it is being painted.
        QPainter painter(&picture);
        DrawGradient(painter, QRect(QPoint(0, 0), size), QColor(0xC0, 0xC0, 0xC0), QColor(0x80, 0x80, 0x80));
    }
    ImageGradient->setPixmap(picture);
}

// --- Showing -----------------------------------------------------------------------------

void TFormUstawienia::fitPageList()
{
    // The page names, as the language file gives them, are shown whole: the list widens
    // by what its longest name lacks, and the pages and buttons right of it move over.
    const QFontMetrics metrics(ListBox1->font());
    int widest = 0;
    for (int i = 0; i < ListBox1->count(); ++i) {
        QListWidgetItem* item = ListBox1->item(i);
        widest = std::max(widest, metrics.horizontalAdvance(item->text()));
        // The row height follows the font but does not go below 18, so large desktop fonts are not
        // cut off.
        item->setSizeHint(QSize(0, std::max(18, metrics.height() + 2)));
    }
    // The name needs its own width plus the list's frame and focus margin on both sides and 8
    // pixels to spare. With a name of 130, a frame of 1 and a margin of 3 this is 130 + 2 + 6 + 8
    // = 146, so a list 122 wide has to grow by 24.
    const int needed = widest + 2 * ListBox1->frameWidth() + 2 * ListBox1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ListBox1) + 8;
    const int extra = needed - ListBox1->width();
    // The list grows and does not shrink. After one widening its width equals what is needed, so a
    // second showing finds nothing missing and does not push the controls further right.
    if (extra <= 0)
        return;
    // Taken before anything moves, because the loop sorts the controls by the old edge. For a list
    // at 10 with a width of 122 this is 131.
    const int listRight = ListBox1->geometry().right();
    setFixedSize(width() + extra, height());
    // These are the direct children, so a page moves as one piece and the controls on it are not
    // moved a second time. Windows that belong to the dialog, and the list itself, are left out.
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow() || widget == ListBox1)
            continue;
        // What starts right of the list moves over, as the pages, the header and the bottom
        // buttons do. What starts under the list and reaches past it grows instead: besides the
        // line this applies to the "save as default" box, which runs from 10 to 339.
        if (widget->x() > listRight)
            widget->move(widget->x() + extra, widget->y());
        else if (widget->geometry().right() > listRight)
            widget->resize(widget->width() + extra, widget->height()); // the bevel under both
    }
    ListBox1->resize(ListBox1->width() + extra, ListBox1->height());
}

void TFormUstawienia::FormShow()
{
    // Comes first, so the pages already have their final place when one of them is opened.
    fitPageList();
    // Page 0 first, whatever was selected before.
    {
        // The signal is held back and the handler called directly below. If row 0 was already
        // current, no signal would come at all, and relying on it could leave the page unopened.
        const QSignalBlocker quiet(ListBox1);
        ListBox1->setCurrentRow(0);
    }
    ListBox1Click();
    CheckBoxNoMoreResClick();
    // A priority that is not in the table gives -1 and leaves the box without a selection.
    if (appInfo())
        ComboBoxPriority->setCurrentIndex(IndexOfPriority(appInfo()->Priority));
    const QStringList fonts = screenFonts();
    // The installed fonts are listed anew at each showing, while the font names already filled in
    // stay as they are, even when no such font is installed.
    setItemsKeepingText(ComboBoxEditorFonts, fonts);
    setItemsKeepingText(ComboBoxFont, fonts);

    FileTypeRegistry* registry = Platform().fileTypes;
    for (size_t i = 0; i < BuiltInTypes.size(); ++i) {
        // Remembers what was registered when the dialog opened. applyAssociations compares the
        // boxes with this record, so types the user left alone are not registered again.
        m_registeredAtShow[i] = registry->isRegistered(QLatin1String(BuiltInTypes[i]), m_programPath);
        TypeBoxes[i]->setChecked(m_registeredAtShow[i]);
    }
    for (int i = 0; i < CheckListBoxAssociation->count(); ++i) {
        QListWidgetItem* item = CheckListBoxAssociation->item(i);
        item->setCheckState(registry->isRegistered(item->text(), m_programPath) ? Qt::Checked : Qt::Unchecked);
    }
    // Comes after the marks have been set. At the first showing the types are still unknown in the
    // loops above, so each box can take its own registered state without pulling along the others
    // of its type.
    takeSharedTypes();
    UpdateExampleText();
    // In this mode the dialog opens on the page with the subtitle font, ready for typing.
    // Otherwise the focus goes to the page list, provided it is enabled.
    if (FontPageOnly) {
        SelectOptionsPage(4);
        if (ComboBoxFont->isEnabled())
            ComboBoxFont->setFocus();
    } else if (ListBox1->isEnabled()) {
        ListBox1->setFocus();
    }
}

bool TFormUstawienia::eventFilter(QObject* watched, QEvent* event)
{
    // While the extension field has the focus, Enter adds the extension.
    if (watched == EditAss) {
        if (event->type() == QEvent::FocusIn) {
            // The default button is the one Enter presses. It changes hands when the focus enters
            // the field and goes back when the focus leaves, so Enter does not close the dialog in
            // the middle of adding types.
            ButtonOK->setDefault(false);
            ButtonAddAss->setDefault(true);
        } else if (event->type() == QEvent::FocusOut) {
            ButtonAddAss->setDefault(false);
            ButtonOK->setDefault(true);
        }
    }
    // The event is passed on in every case; the filter watches the focus and does not consume
    // anything.
    return TavimorDialog::eventFilter(watched, event);
}

// --- Dependent controls --------------------------------------------------------------------

void TFormUstawienia::applyAllRules()
{
    // The order of these calls does not matter. Each rule reads check marks and sets enabled
    // states, and since none changes a check mark, none can affect another.
    CheckBoxAutoSubOpenClick();
    CheckBoxAutoSubClick();
    CheckBoxAutoSaveClick();
    CheckBoxCreateBackupFileClick();
    CheckBoxUseIndividualIniClick();
    CheckBoxCloseForMovieClick();
    CheckBoxNextVolCheckClick();
    CheckBoxNoMoreResClick();
    RadioButtonMBPDontDisplayClick();
    CheckBoxSimpleTransormClick();
    CheckBoxKeepFontScaleClick();
}

void TFormUstawienia::CheckBoxAutoSubOpenClick()
{
    const bool on = CheckBoxAutoSubOpen->isChecked();
    // The dependent boxes are greyed out but keep their marks, so ticking the main box again
    // brings the earlier choice back. The other rules work the same way.
    CheckBoxSubVer->setEnabled(on);
    CheckBoxAutoSubOpenAny->setEnabled(on);
}

void TFormUstawienia::CheckBoxAutoSubClick()
{
    CheckBoxDontLoadAtReader->setEnabled(CheckBoxAutoSub->isChecked());
}

void TFormUstawienia::CheckBoxAutoSaveClick()
{
    // Greying the field out does not exempt it from checkFields: its row there is not limited to
    // enabled fields, so its number is tested even while automatic saving is off.
    EditAutoSave->setEnabled(CheckBoxAutoSave->isChecked());
}

void TFormUstawienia::CheckBoxCreateBackupFileClick()
{
    EditBakCount->setEnabled(CheckBoxCreateBackupFile->isChecked());
}

void TFormUstawienia::CheckBoxUseIndividualIniClick()
{
    const bool on = CheckBoxUseIndividualIni->isChecked();
    // Once this field is disabled, checkFields passes over it, so a length left unfinished does
    // not block OK while the option is off.
    EditLen->setEnabled(on);
    CheckBoxInSubsDir->setEnabled(on);
    CheckBoxIndivINIHidden->setEnabled(on);
}

void TFormUstawienia::CheckBoxCloseForMovieClick()
{
    const bool on = CheckBoxCloseForMovie->isChecked();
    // As with the other length field, a disabled one is left out of the check in checkFields.
    EditCloseLen->setEnabled(on);
    CheckBoxCloseJustCmdLine->setEnabled(on);
}

void TFormUstawienia::CheckBoxNextVolCheckClick()
{
    const bool on = CheckBoxNextVolCheck->isChecked();
    // These four refine the search for the next part and have no meaning without it, so they
    // follow the main box together.
    for (QCheckBox* b : {CheckBoxNextVolCheckCDDrive, CheckBoxNextVolCheckOtherDrive, CheckBoxNextVolCheckSerials,
                         CheckBoxNextVolCheckDirsNum})
        b->setEnabled(on);
}

void TFormUstawienia::CheckBoxNoMoreResClick()
{
    ComboBoxRes->setEnabled(RadioButtonChangeTo->isChecked());
    CheckBoxNoMoreRes->setEnabled(RadioButtonAutoChange->isChecked());
    // Both conditions are needed. The box keeps its mark when another resolution choice is made,
    // so its mark alone would leave the list open for use while the limit no longer applies.
    ComboBoxNoMoreRes->setEnabled(CheckBoxNoMoreRes->isChecked() && RadioButtonAutoChange->isChecked());
}

void TFormUstawienia::RadioButtonMBPDontDisplayClick()
{
    // Works the other way round from the neighbouring rules: the choice "do not display" is what
    // disables the box.
    CheckBoxMessageInWindowed->setEnabled(!RadioButtonMBPDontDisplay->isChecked());
}

void TFormUstawienia::CheckBoxSimpleTransormClick()
{
    CheckBoxSimpleTransFS->setEnabled(CheckBoxSimpleTransorm->isChecked());
}

void TFormUstawienia::CheckBoxKeepFontScaleClick()
{
    // A smallest size makes sense where the font is scaled, by the window or by the picture. With
    // the constant size, or with none of the three chosen, the field and its label are greyed out.
    const bool scaled = RadioButtonFntSizIndWindow->isChecked() || RadioButtonFntSizMovie->isChecked();
    LabelMinFontSize->setEnabled(scaled);
    EditMinFontSize->setEnabled(scaled);
}

// --- Font, colours, folders ----------------------------------------------------------------

int TFormUstawienia::GetSelectedCharset() const
{
    const int index = ComboBoxCharset->currentIndex();
    // The row is tested against the table, so an entry added to the box beyond the eighth gives
    // the default and does not read past the end.
    return index >= 0 && index < 8 ? Charsets[index] : DefaultCharset;
}

void TFormUstawienia::SelectCharset(int charset)
{
    // An unknown character set keeps row 0. For example, 238 selects row 1, while 999 is not in
    // the table and selects row 0, which GetSelectedCharset reads back as 1.
    int index = 0;
    for (int i = 0; i < 8; ++i)
        if (Charsets[i] == charset)
            index = i;
    ComboBoxCharset->setCurrentIndex(index);
}

void TFormUstawienia::UpdateExampleText()
{
    QFont font = PanelExampleText->font();
    font.setFamily(ComboBoxFont->currentText());
    // The size box can be edited and may hold anything while the user types. A text that is no
    // number reads as 12, and so does zero or less, because a font needs a positive point size.
    const int size = ReadWhole(ComboBoxSize->currentText(), 12);
    font.setPointSize(size > 0 ? size : 12);
    font.setBold(CheckBoxBoldFS->isChecked());
    PanelExampleText->setFont(font);
    // The script has no bearing on how the example is drawn here: the fonts carry every
    // script.
}

void TFormUstawienia::SetExampleColours(const QColor& text, const QColor& background)
{
    // The colours are kept in members as well as in the label, because the colour buttons open
    // with them. Passing both each time lets a button change one colour and hand the other back
    // unchanged.
    m_textColour = text;
    m_backgroundColour = background;
    QPalette palette = PanelExampleText->palette();
    // WindowText is the colour of the letters and Window that of the area behind them.
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    PanelExampleText->setPalette(palette);
}

void TFormUstawienia::ComboBoxFontFSEnter()
{
    UpdateExampleText();
}

void TFormUstawienia::ButtonFontClick()
{
    const QColor chosen = chooseColour(m_textColour);
    // A cancelled colour window returns an invalid colour, and both colours then stay as they are.
    if (chosen.isValid())
        SetExampleColours(chosen, m_backgroundColour);
}

void TFormUstawienia::ButtonFontOutlineClick()
{
    const QColor chosen = chooseColour(m_backgroundColour);
    if (chosen.isValid())
        SetExampleColours(m_textColour, chosen);
}

void TFormUstawienia::Button3Click()
{
    const QString folder = chooseFolder(LangStr[LangId::SubtitDir], EditKatalogZNapisami->text());
    // An empty answer means the user cancelled, so the folder already entered is kept and not
    // wiped.
    if (!folder.isEmpty())
        EditKatalogZNapisami->setText(folder);
}

void TFormUstawienia::ButtonMovieDirClick()
{
    const QString folder = chooseFolder(LangStr[LangId::SubtitDir], EditKatalogZFilmami->text());
    if (!folder.isEmpty())
        EditKatalogZFilmami->setText(folder);
}

void TFormUstawienia::ButtonGSpotDirClick()
{
    const QString file = chooseMediaTool(EditGSpotDir->text());
    // Stored as a full path, so it stays right when the program is later started from another
    // directory.
    if (!file.isEmpty())
        EditGSpotDir->setText(QFileInfo(file).absoluteFilePath());
}

// --- Associations -------------------------------------------------------------------------

QStringList TFormUstawienia::ExtraTypes() const
{
    QStringList types;
    // Each row is included, ticked or not: the list says which extensions are known, and the mark
    // says whether they are registered.
    for (int i = 0; i < CheckListBoxAssociation->count(); ++i)
        types << CheckListBoxAssociation->item(i)->text();
    return types;
}

namespace {

// The row of a text in a list whose search ignores letter case; -1 when absent.
int findIgnoringCase(const QListWidget* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Adds a text where the sorted list keeps it (letter case ignored in the order).
QListWidgetItem* addSorted(QListWidget* list, const QString& text)
{
    // Passes over the entries that sort before the new one. With "asx" and "mkv" in the list,
    // "Flv" stops at row 1 and goes between them. Duplicates are not looked for here;
    // ButtonAddAssClick tests for them before it calls.
    int row = 0;
    while (row < list->count() && list->item(row)->text().compare(text, Qt::CaseInsensitive) < 0)
        ++row;
    auto* item = new QListWidgetItem(text);
    // The item is prepared before it enters the list. Until then it belongs to no list and sends
    // no itemChanged, so setting the first mark does not reach followSharedType.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    list->insertItem(row, item);
    return item;
}

} // namespace

// Replaces the whole list. The items start unticked; FormShow sets their marks from the registry.
// The two buttons and the shared groups are then brought in line, and before the first showing the
// last of these calls does nothing, because the types are not known yet.
void TFormUstawienia::SetExtraTypes(const QStringList& types)
{
    CheckListBoxAssociation->clear();
    for (const QString& type : types)
        addSorted(CheckListBoxAssociation, type);
    EditAssChange();
    CheckListBoxAssociationClick();
    showSharedTypes();
}

void TFormUstawienia::EditAssChange()
{
    // The text is cleaned the same way as in ButtonAddAssClick. The two have to agree, or the
    // button would be enabled for a text that the click then ignores.
    const QString text = WithoutExtensionDot(trimmedText(EditAss->text()));
    ButtonAddAss->setEnabled(!text.isEmpty() && findIgnoringCase(CheckListBoxAssociation, text) < 0);
}

void TFormUstawienia::ButtonAddAssClick()
{
    // The list keeps extensions without their dot, as the file types are named.
    const QString text = WithoutExtensionDot(trimmedText(EditAss->text()));
    // The same test that enables the button, repeated so that a call from elsewhere cannot put an
    // empty or a double entry into the list.
    if (!text.isEmpty() && findIgnoringCase(CheckListBoxAssociation, text) < 0) {
        // Only what can become a file type is kept.
        if (!IsUsableExtension(text)) {
            // The text stays in the field and the focus returns to it, so the user can correct the
            // extension instead of typing it again.
            refuse(LangId::IncorrectVal, 9, EditAss);
            return;
        }
        // The mark is set after the item has joined the list, and this time the change is
        // reported: followSharedType then ticks the other extensions of the same file type as
        // well.
        addSorted(CheckListBoxAssociation, text)->setCheckState(Qt::Checked);
        EditAss->clear();
        showSharedTypes();
    }
    EditAssChange();
}

void TFormUstawienia::ButtonDelAssClick()
{
    const int row = CheckListBoxAssociation->currentRow();
    if (row >= 0) {
        // takeItem takes the item out of the list without destroying it, so it has to be deleted
        // here.
        delete CheckListBoxAssociation->takeItem(row);
        const int count = CheckListBoxAssociation->count();
        // The selection stays on the same row, where the next entry has moved up. After the last
        // of three rows is removed, row 2 no longer exists and row 1 is selected; after the only
        // row is removed the result is -1, which selects nothing and disables the button below.
        CheckListBoxAssociation->setCurrentRow(row < count ? row : count - 1);
        showSharedTypes();
    }
    CheckListBoxAssociationClick();
    EditAssChange();
}

void TFormUstawienia::CheckListBoxAssociationClick()
{
    ButtonDelAss->setEnabled(CheckListBoxAssociation->currentRow() >= 0);
}

void TFormUstawienia::ButtonWszystkiePlikiClick()
{
    // The search reaches every level of the dialog and finds check boxes of all pages. A box
    // without the mark reads as 0 and is passed over, so the other options are not touched.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        if (box->property("tag").toInt() == 997)
            box->setChecked(true);
    for (int i = 0; i < CheckListBoxAssociation->count(); ++i)
        CheckListBoxAssociation->item(i)->setCheckState(Qt::Checked);
}

void TFormUstawienia::ButtonZadenPlikClick()
{
    for (QCheckBox* box : findChildren<QCheckBox*>())
        if (box->property("tag").toInt() == 997)
            box->setChecked(false);
}

// Looks up which file type each built-in extension belongs to and keeps the answers, so a click on
// a box does not have to ask the registry about all fifteen. From here on a first element that is
// not empty tells the other methods that the types are known.
void TFormUstawienia::takeSharedTypes()
{
    FileTypeRegistry* registry = Platform().fileTypes;
    for (size_t i = 0; i < BuiltInTypes.size(); ++i)
        m_boxTypes[i] = registry->fileTypeOf(QLatin1String(BuiltInTypes[i]));
    showSharedTypes();
}

void TFormUstawienia::followSharedType(const QString& type, bool checked)
{
    // Setting the other boxes makes each of them send its own signal, which leads back here. The
    // flag ends those inner calls at once. If "mpg" and "mpeg" share a type, ticking one ticks the
    // other, and the second call returns on this line.
    if (type.isEmpty() || m_following)
        return;
    m_following = true;
    for (size_t i = 0; i < TypeBoxes.size(); ++i)
        if (m_boxTypes[i] == type)
            TypeBoxes[i]->setChecked(checked);
    FileTypeRegistry* registry = Platform().fileTypes;
    for (int i = 0; i < CheckListBoxAssociation->count(); ++i) {
        QListWidgetItem* item = CheckListBoxAssociation->item(i);
        // The extra extensions are looked up each time, since entries can be added and removed
        // while the dialog is open and there is no stored list to keep in step.
        if (registry->fileTypeOf(item->text()) == type)
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    // Has to be reached on every path once the flag is set. A return added in between would leave
    // it on, and the boxes would stop following each other.
    m_following = false;
}

void TFormUstawienia::showSharedTypes()
{
    if (m_boxTypes[0].isEmpty())
        return;
    // The names of each type, the boxes in their order first, then the extra types.
    QStringList types;
    // The map orders its entries by type name, so a separate list keeps the order in which the
    // types were first met. That is what puts the groups on the page in the order of the boxes.
    QMap<QString, QStringList> names;
    const auto add = [&](const QString& type, const QString& name) {
        if (!names.contains(type))
            types << type;
        names[type] << name;
    };
    // The captions are used without their keyboard marks, so the text names the types as the boxes
    // show them.
    for (size_t i = 0; i < TypeBoxes.size(); ++i)
        add(m_boxTypes[i], StripMenuMarks(TypeBoxes[i]->text()));
    FileTypeRegistry* registry = Platform().fileTypes;
    for (const QString& extra : ExtraTypes())
        add(registry->fileTypeOf(extra), extra);
    QStringList groups;
    for (const QString& type : types)
        if (names[type].size() > 1)
            groups << names[type].join(QStringLiteral(" + "));
    LabelSharedTypeGroups->setText(groups.join(QStringLiteral(";  ")));
    // When the last group goes, for example after an extension is deleted, both labels disappear
    // again.
    LabelSharedTypes->setVisible(!groups.isEmpty());
    LabelSharedTypeGroups->setVisible(!groups.isEmpty());
    for (size_t i = 0; i < TypeBoxes.size(); ++i) {
        const QStringList& group = names[m_boxTypes[i]];
        // A box that stands alone gets an empty tip, which also clears the one it had while it was
        // part of a group.
        TypeBoxes[i]->setToolTip(group.size() > 1 ? LabelSharedTypes->text() + u' ' + group.join(QStringLiteral(" + "))
                                                  : QString());
    }
}

void TFormUstawienia::applyAssociations()
{
    // The changes since the dialog was shown, in the order of the page.
    FileTypeRegistry* registry = Platform().fileTypes;
    QList<FileTypeChange> changes;
    for (size_t i = 0; i < BuiltInTypes.size(); ++i) {
        const bool checked = TypeBoxes[i]->isChecked();
        // Compared with the state at showing, so an untouched box causes no change. A type that
        // was registered and is now unticked is passed on with false, a newly ticked one with
        // true.
        if (checked != m_registeredAtShow[i])
            changes.append({QLatin1String(BuiltInTypes[i]), checked});
    }
    for (int i = 0; i < CheckListBoxAssociation->count(); ++i) {
        const QListWidgetItem* item = CheckListBoxAssociation->item(i);
        // The extra types follow another rule, because the list may have changed since the
        // showing. Ticked entries are passed on even if they are already registered; unticked ones
        // are removed only where the registry reports them as registered at this moment.
        if (item->checkState() == Qt::Checked)
            changes.append({item->text(), true});
        else if (registry->isRegistered(item->text(), m_programPath))
            changes.append({item->text(), false});
    }
    // Without a change the slow work on the desktop's file types is left out altogether.
    if (changes.isEmpty())
        return;
    // The desktop's tools take seconds for many types: the window keeps painting.
    RunWhileWindowsPaint(
        [&] { registry->changeTypes(changes, QStringLiteral("Plik "), m_programPath); });
}

// --- OK ------------------------------------------------------------------------------------

bool TFormUstawienia::refuse(int entry, int page, QWidget* field)
{
    // Keeps the number of the message for whoever asks afterwards; ButtonOKClick sets it back to
    // -1 at each attempt.
    m_lastWarning = entry;
    // The page is opened before the message appears, so the user already sees the field in
    // question behind it, and the field can take the focus afterwards.
    SelectOptionsPage(page);
    if (TAppInfo* info = appInfo())
        info->MessageBox(LangStr[entry], LangStr[LangId::CaptionWarning], MsgBox::Ok | MsgBox::IconWarning);
    // Asks whether the field would be visible inside the dialog, which also gives a useful answer
    // while the dialog itself is closed. A disabled field does not receive the focus.
    if (field->isEnabled() && field->isVisibleTo(this) && field->focusPolicy() != Qt::NoFocus)
        field->setFocus();
    // The fixed result lets a caller report the problem and leave with it in one statement.
    return false;
}

// Stops at the first field that fails, so the user gets one message at a time and the order of the
// rows decides which comes first. The paths are tested after all the numbers.
bool TFormUstawienia::checkFields()
{
    // A field that is no combo box is taken for a line edit without a test, so the table may hold
    // these two kinds of control and no others.
    const auto text = [](const QWidget* field) {
        const auto* box = qobject_cast<const QComboBox*>(field);
        return box ? box->currentText() : static_cast<const QLineEdit*>(field)->text();
    };
    // Every field in the range of the setting it edits (the key table), in this order.
    // Whole numbers read as `fallback` when they are none; decimals as -1.
    enum class Reading { Whole, Seconds, Milliseconds };
    // Each row ties a control to its page, to the setting whose range applies and to the message
    // shown when it fails. A new numeric field on a page needs a row here, or its text is accepted
    // as typed.
    const struct {
        QWidget* field;
        int page;
        const char* section;
        const char* key;
        Reading reading;
        int fallback;
        int entry;
        bool onlyEnabled;
    } rows[] = {
        {EditEditorFontSize, 1, "Settings", "EditorFontSize", Reading::Whole, 0, LangId::FntSize, false},
        {EditBakCount, 1, "Settings", "BackupFileCount", Reading::Whole, 0, LangId::IncorrectVal, false},
        {EditAutoSave, 1, "Settings", "AutoSaveInterval", Reading::Whole, 0, LangId::IncorrectVal, false},
        {EditOpoznienieWlNap, 3, "Settings", "DelaySubtitleOn", Reading::Whole, 0, LangId::Delay, false},
        {EditSubDiff, 3, "Settings", "HideTimeDifferent", Reading::Whole, 0, LangId::IncorrectVal, false},
        {ComboBoxSize, 4, "Fonts", "Size", Reading::Whole, 0, LangId::IncorrectVal, false},
        {EditMinFontSize, 4, "Fonts", "ScalledFonts_MinSize", Reading::Whole, 0, LangId::IncorrectVal, false},
        {EditBackward, 5, "Settings", "CustomerBackward", Reading::Seconds, 0, LangId::IncorrectVal, false},
        {EditForward, 5, "Settings", "CustomerForward", Reading::Seconds, 0, LangId::IncorrectVal, false},
        {EditLen, 5, "Settings", "MinLengthToIndividualMovieIniFile", Reading::Whole, -1, LangId::IncorrectVal, true},
        {EditCloseLen, 5, "Settings", "AutoCloseMaxMovieLenght", Reading::Whole, -1, LangId::IncorrectVal, true},
        {EditDefShow50, 2, "DefaultSubtitleShowTime", "Among50Chars", Reading::Seconds, 0, LangId::IncorrectVal, false},
        {EditDefShowAdd, 2, "DefaultSubtitleShowTime", "AdditionalPlus", Reading::Seconds, 0, LangId::IncorrectVal,
         false},
        // The message time is typed in seconds and kept in whole milliseconds.
        {EditOSDDelay, 7, "Settings", "OSDDelay", Reading::Milliseconds, 0, LangId::IncorrectVal, false},
        {EditSBwidth, 7, "StatusBar", "Width", Reading::Whole, 0, LangId::IncorrectVal, false},
        {EditFSInfoFontSize, 7, "Settings", "FSMessageFontSize", Reading::Whole, 0, LangId::IncorrectVal, false},
    };
    for (const auto& r : rows) {
        // Applies to the two film lengths, whose fields are greyed out while their option is off.
        // The other rows are tested in either state.
        if (r.onlyEnabled && !r.field->isEnabled())
            continue;
        // The whole-number reading is used as it stands for most rows; for the two decimal kinds
        // it is replaced just below, and the fallback of the row then plays no part.
        double value = ReadWhole(text(r.field), r.fallback);
        if (r.reading != Reading::Whole) {
            // Both decimal signs are accepted: "0,25" and "0.25" read as the same number. A text
            // that is no number becomes -1.
            value = TAppInfo::StrToFloatDot(TAppInfo::CommaToDotString(text(r.field)), -1.0);
            // The range for this kind is in milliseconds, so 1,5 seconds is tested as 1500 and
            // fractions of a millisecond are dropped. Zero and negative times are turned into -1,
            // the same value as an unreadable text.
            if (r.reading == Reading::Milliseconds)
                value = value > 0 ? std::trunc(value * 1000) : -1;
        }
        // The limits come from the table of settings and not from the numbers written in the
        // labels. Changing a range there changes this test, while the text of the label has to be
        // changed separately.
        if (!InSettingRange(settingRange(r.section, r.key), value))
            return refuse(r.entry, r.page, r.field);
    }
    // An empty path is allowed and means that none is set. One that is filled in has to name an
    // existing folder, and for the tool below an existing file.
    for (QLineEdit* folder : {EditKatalogZNapisami, EditKatalogZFilmami})
        if (!folder->text().isEmpty() && !QFileInfo(folder->text()).isDir())
            return refuse(LangId::DirDoesntExists, 0, folder);
    if (!EditGSpotDir->text().isEmpty() && !QFileInfo(EditGSpotDir->text()).isFile())
        return refuse(LangId::DirDoesntExists, 0, EditGSpotDir);
    return true;
}

// Everything is tested before anything is changed, so a refused field leaves the file associations
// as they were and the dialog open. After that the associations are applied and the dialog closes
// with its own Yes result.
void TFormUstawienia::ButtonOKClick()
{
    // Cleared at the start, so a warning from an earlier attempt is not taken for one of this
    // attempt; -1 stands for no warning.
    m_lastWarning = -1;
    if (!checkFields())
        return;
    applyAssociations();
    done(ResultYes);
}
