// The skin dialog.
#include "mainwindow/dialogs/formskin.h"

#include "language/applylanguage.h"
#include "language/langstr.h"
#include "mainwindow/skins.h"
#include "platform/helptopic.h"
#include "settings/tappinfo.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Sets the object name and returns the same pointer with its own type, so a widget can be made,
// named and stored in one expression.
template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The text of the no-skin entry; the leading blank sorts it first.
QString noSkinEntry()
{
    return QStringLiteral(" ") + LangStr[LangId::WithOut];
}

} // namespace

TFormSkin::TFormSkin(QWidget* parent, TAppInfo* appInfo)
    : TavimorDialog("FormSkin", FormCode::Skin, parent, appInfo)
{
    setWindowTitle(QStringLiteral("Skóra"));
    SetHelpTopic(this, HelpTopic);
    setFixedSize(540, 359);

    auto* left = new QVBoxLayout;
    left->addWidget(named(new QLabel(QStringLiteral("Nazwa skóry")), "Label1"));
    ListBox1 = named(new QListWidget, "ListBox1");
    // FormShow counts on this sorting: the no-skin entry has to land in row 0, because row 0 is
    // what it takes as "no skin".
    ListBox1->setSortingEnabled(true);
    left->addWidget(ListBox1, 1);
    left->addWidget(named(new QLabel(QStringLiteral("Szerokość uchwytu suwaka")), "Label2"));
    auto* widths = new QHBoxLayout;
    EditTrV = named(new QLineEdit, "EditTrV");
    EditTrS = named(new QLineEdit, "EditTrS");
    for (QLineEdit* edit : {EditTrV, EditTrS}) {
        edit->setMaxLength(2);
        edit->setFixedWidth(40);
    }
    auto* labelV = named(new QLabel(QStringLiteral("&Wideo")), "LabelTrV");
    labelV->setBuddy(EditTrV);
    auto* labelS = named(new QLabel(QStringLiteral("&Ustawień")), "LabelTrS");
    labelS->setBuddy(EditTrS);
    widths->addWidget(labelV);
    widths->addWidget(EditTrV);
    widths->addWidget(labelS);
    widths->addWidget(EditTrS);
    widths->addStretch();
    left->addLayout(widths);

    // One brightness group: its two track bars with captions and value labels, and the
    // example under its caption.
    const auto group = [](const char* name, const QString& title, QSlider*& background, QLabel*& backgroundValue,
                          QSlider*& track, QLabel*& trackValue, QLabel*& backgroundImage, QLabel*& trackImage,
                          const char* names[9]) {
        auto* box = named(new QGroupBox(title), name);
        auto* grid = new QGridLayout(box);
        const auto row = [&](int r, const char* captionName, const QString& caption, QSlider*& slider, QLabel*& value,
                             const char* sliderName, const char* valueName) {
            grid->addWidget(named(new QLabel(caption), captionName), r, 0);
            slider = named(new QSlider(Qt::Horizontal), sliderName);
            // The values are percentages, so a bar can go up to three times the plain brightness;
            // a value set beyond the ends is cut to 0 or 300.
            slider->setRange(0, 300);
            slider->setTickPosition(QSlider::NoTicks);
            grid->addWidget(slider, r, 1);
            value = named(new QLabel, valueName);
            value->setMinimumWidth(36);
            grid->addWidget(value, r, 2);
        };
        row(0, names[6], QStringLiteral("Tło"), background, backgroundValue, names[0], names[1]);
        row(1, names[7], QStringLiteral("Suwak"), track, trackValue, names[2], names[3]);
        auto* example = new QWidget;
        example->setFixedSize(50, 55);
        // Made before the two pictures and therefore beneath them. The background covers the upper
        // 40 pixels and the track the lower 15; where ShowBackgrounds hides a picture, this text
        // shows through.
        auto* na = new QLabel(QStringLiteral("N/A"), example);
        na->setGeometry(0, 0, 50, 55);
        na->setAlignment(Qt::AlignCenter);
        backgroundImage = named(new QLabel(example), names[4]);
        backgroundImage->setGeometry(0, 0, 50, 40);
        trackImage = named(new QLabel(example), names[5]);
        trackImage->setGeometry(0, 40, 50, 15);
        grid->addWidget(named(new QLabel(QStringLiteral("Przykład")), names[8]), 0, 3);
        grid->addWidget(example, 1, 3);
        return box;
    };
    // The group code reads these by position: background slider, its value label, track slider,
    // its value label, the two pictures, then the three captions. A name out of place ends up on
    // the wrong widget.
    const char* windowNames[9] = {"TrackBarW", "LabelW", "TrackBarWT", "LabelWT", "ImageW",
                                  "ImageWT",   "Label4", "Label5",     "Label6"};
    const char* fullNames[9] = {"TrackBarF", "LabelF", "TrackBarFT", "LabelFT", "ImageF",
                                "ImageFT",   "Label7", "Label8",     "Label9"};
    auto* right = new QVBoxLayout;
    right->addWidget(named(new QLabel(QStringLiteral("Jasność skóry")), "Label3"));
    right->addWidget(group("GroupBox1", QStringLiteral("Tryb okienkowy "), TrackBarW, LabelW, TrackBarWT, LabelWT,
                           ImageW, ImageWT, windowNames));
    right->addWidget(group("GroupBox2", QStringLiteral("Pełny ekran "), TrackBarF, LabelF, TrackBarFT, LabelFT, ImageF,
                           ImageFT, fullNames));
    SpeedButton1 = named(new QToolButton, "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("&Domyślna"));
    SpeedButton1->setAutoRaise(true);
    right->addWidget(SpeedButton1, 0, Qt::AlignRight);
    right->addStretch();

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    CheckBoxSkinMenu = named(new QCheckBox(QStringLiteral("Użyj \"skóry\" jako tło menu i paska narzędzi")),
                             "CheckBoxSkinMenu");
    SetHelpTopic(CheckBoxSkinMenu, SkinMenuHelpTopic);
    EditskinFileName = named(new QLineEdit, "EditskinFileName");
    EditskinFileName->setReadOnly(true);
    // It stands in no layout, so it gets the dialog as its parent here. Its text is the value the
    // preview hands to applySkin.
    LabelSkinName = named(new QLabel(this), "LabelSkinName");
    LabelSkinName->setTextFormat(Qt::PlainText); // the name a skin file gives
    LabelSkinName->hide();
    Button1 = named(new QPushButton(QStringLiteral("OK")), "Button1");
    Button1->setDefault(true);
    Button2 = named(new QPushButton(QStringLiteral("Anuluj")), "Button2");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(EditskinFileName, 1);
    bottom->addWidget(Button1);
    bottom->addWidget(Button2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(CheckBoxSkinMenu);
    layout->addLayout(bottom);

    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(500);
    // Starting a running timer begins the wait again, so quick changes end in one preview: changes
    // at 0, 200 and 400 ms give a single one at 900 ms.
    Timer1->setSingleShot(true);

    // Both signals are needed. The row change covers the keyboard, while a click on the row that
    // is already current sends itemClicked alone. A click on a new row runs the handler twice,
    // with the same outcome.
    connect(ListBox1, &QListWidget::itemClicked, this, &TFormSkin::ListBox1Click);
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TFormSkin::ListBox1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TFormSkin::ListBox1DblClick);
    for (QSlider* slider : {TrackBarW, TrackBarWT, TrackBarF, TrackBarFT})
        connect(slider, &QSlider::valueChanged, this, &TFormSkin::TrackBarChange);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormSkin::SpeedButton1Click);
    connect(CheckBoxSkinMenu, &QCheckBox::clicked, this, &TFormSkin::CheckBoxSkinMenuClick);
    connect(Timer1, &QTimer::timeout, this, &TFormSkin::Timer1Timer);
    connect(Button1, &QPushButton::clicked, this, &TFormSkin::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormSkin::reject);
}

void TFormSkin::SetBrightness(const std::array<int, 4>& values)
{
    QSlider* const sliders[4] = {TrackBarW, TrackBarWT, TrackBarF, TrackBarFT};
    for (int i = 0; i < 4; ++i)
        sliders[i]->setValue(values[i]);
    // A slider reports a change when its value really differs, so the labels are refreshed here
    // for values equal to the old ones.
    TrackBarChange();
}

// Gives the values in the order SetBrightness takes them; Timer1Timer relies on that order when it
// fills the record.
std::array<int, 4> TFormSkin::Brightness() const
{
    return {TrackBarW->value(), TrackBarWT->value(), TrackBarF->value(), TrackBarFT->value()};
}

void TFormSkin::ShowBackgrounds(const std::array<QPixmap, 4>& pictures)
{
    QLabel* const images[4] = {ImageW, ImageWT, ImageF, ImageFT};
    for (int i = 0; i < 4; ++i) {
        images[i]->setPixmap(pictures[i]);
        images[i]->setVisible(!pictures[i].isNull());
    }
}

void TFormSkin::FormShow()
{
    SkinsDir = SkinsFolder() + u'/';
    // Signals stay off while the list is rebuilt. Otherwise selecting a row would run
    // ListBox1Click, which overwrites the skin name this method still has to read.
    ListBox1->blockSignals(true);
    ListBox1->clear();
    ListBox1->addItem(noSkinEntry());
    ListBox1->addItems(ListSkins());
    int selected = 0;
    if (skinInEffect) {
        // The settings name the skin by its name alone (as a start reads them) or by the
        // path this dialog gave it: the entry of the file either stands for is chosen.
        const QString chosen = ResolveSkinPath(LabelSkinName->text());
        // Starts at 1 to pass over the no-skin entry. An empty path, or a file that is not in the
        // list, leaves row 0 selected.
        for (int i = 1; i < ListBox1->count() && !chosen.isEmpty(); ++i)
            if (QFileInfo(chosen).fileName() == ListBox1->item(i)->text())
                selected = i;
    }
    ListBox1->setCurrentRow(selected);
    ListBox1->blockSignals(false);
    const QString text = ListBox1->item(selected)->text();
    EditskinFileName->setText(selected == 0 ? LangStr[LangId::WithOut] : (SkinsDir + text).toLower());
    // For a found skin the label keeps the text it had, so showing the dialog does not change how
    // the skin is named.
    if (selected == 0)
        LabelSkinName->setText(QStringLiteral("without"));
    CheckBoxSkinMenu->setChecked(useSkinOnMenu && *useSkinOnMenu);
    TrackBarChange();
}

void TFormSkin::showEvent(QShowEvent* event)
{
    TavimorDialog::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimized window
    // returns. The dialog then keeps the place the user gave it.
    if (event->spontaneous())
        return;
    const QWidget* owner = parentWidget() ? parentWidget()->window() : this;
    if (const QScreen* shown = owner->screen()) {
        // The centring uses the area free of taskbars. With 1920 by 1040 pixels available from the
        // corner, a dialog of 540 by 359 goes to 690, 340.
        QRect place = geometry();
        place.moveCenter(shown->availableGeometry().center());
        move(place.topLeft());
    }
}

void TFormSkin::ListBox1Click()
{
    const int row = ListBox1->currentRow();
    if (row < 0)
        return;
    const QString entry = ListBox1->item(row)->text();
    // The entry is recognised by its whole text, leading blank included, and not by its row
    // number.
    if (entry == noSkinEntry()) {
        Button1->setEnabled(true);
        LabelSkinName->setText(QStringLiteral("without"));
        EditskinFileName->setText(LangStr[LangId::WithOut]);
    } else {
        const QString path = SkinsDir + entry;
        // The lower-case form is for display. LabelSkinName keeps the letter case of the file,
        // which a case-sensitive file system needs to find it.
        EditskinFileName->setText(path.toLower());
        LabelSkinName->setText(path);
        // A file removed since the list was filled switches OK off, and with it the double click,
        // which tests the same button.
        Button1->setEnabled(QFileInfo(path).isFile());
    }
    restartPreview();
}

void TFormSkin::ListBox1DblClick()
{
    if (Button1->isEnabled())
        Button1Click();
}

void TFormSkin::TrackBarChange()
{
    const std::pair<QSlider*, QLabel*> pairs[4] = {
        {TrackBarW, LabelW}, {TrackBarWT, LabelWT}, {TrackBarF, LabelF}, {TrackBarFT, LabelFT}};
    // All four labels are rewritten whichever bar moved, so one handler serves every slider.
    for (const auto& [slider, label] : pairs)
        label->setText(QString::number(slider->value()) + u'%');
    restartPreview();
}

void TFormSkin::SpeedButton1Click()
{
    SetBrightness({15, 80, 180, 160});
}

void TFormSkin::CheckBoxSkinMenuClick()
{
    // The option changes at once, before OK, through the pointer the opener gave. Running the list
    // handler afterwards restarts the preview, so the windows are drawn again with the new option.
    if (useSkinOnMenu)
        *useSkinOnMenu = CheckBoxSkinMenu->isChecked();
    ListBox1Click();
}

void TFormSkin::Timer1Timer()
{
    if (TAppInfo* app = appInfo()) {
        // The brightness goes into the record before applySkin runs, because that call receives
        // nothing but the path. The sample pictures are fetched last, once the skin has been
        // applied.
        const std::array<int, 4> b = Brightness();
        app->WindowBright = b[0];
        app->WindowBrightTrack = b[1];
        app->FullScrBright = b[2];
        app->FullScrBrightTrack = b[3];
    }
    Timer1->stop();
    // The opener may leave either function unset; calling an empty std::function would throw.
    if (applySkin)
        applySkin(LabelSkinName->text());
    if (backgrounds)
        ShowBackgrounds(backgrounds());
}

void TFormSkin::Button1Click()
{
    QLineEdit* const edits[2] = {EditTrV, EditTrS};
    for (QLineEdit* edit : edits) {
        const int width = ReadTrackerWidth(edit->text());
        // Both ends are allowed: 5 and 40 pass, 4 and 41 are refused. The first field that fails
        // gets the focus and the dialog stays open.
        if (width < 5 || width > 40) {
            if (TAppInfo* app = appInfo())
                app->MessageBox(LangStr[LangId::TrackerWidth], LangStr[LangId::CaptionWarning], MsgBox::IconWarning);
            edit->setFocus();
            return;
        }
    }
    accept();
}

void TFormSkin::restartPreview()
{
    // Values filled in before the dialog is visible start no preview, so preparing it leaves the
    // program's windows alone.
    if (isVisible())
        Timer1->start();
}
