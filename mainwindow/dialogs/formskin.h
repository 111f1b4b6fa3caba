#pragma once
// The skin dialog ("Skóra"): the skin of the folder "skins", the four brightness values,
// the two thumb widths and whether the skin also paints menus and toolbars. Every change
// is shown on the real windows half a second later (the preview); the opener keeps or
// undoes it.

#include "mainwindow/dialogs/tavimordialog.h"

#include <QPixmap>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QTimer;
class QToolButton;

class TFormSkin : public TavimorDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 550;
    static constexpr int SkinMenuHelpTopic = 864; // the skin-behind-menus box
    explicit TFormSkin(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    // What the dialog changes in the program: the skin of a path applied to the windows,
    // the backgrounds that shows, and the menu option it sets at once.
    std::function<void(const QString& path)> applySkin;
    std::function<std::array<QPixmap, 4>()> backgrounds;
    bool* useSkinOnMenu = nullptr;
    // A skin is in effect on the windows now (else the no-skin entry is selected).
    bool skinInEffect = true;

    QString SkinsDir;
    QListWidget* ListBox1 = nullptr;
    QLineEdit* EditTrV = nullptr;
    QLineEdit* EditTrS = nullptr;
    QSlider* TrackBarW = nullptr;
    QSlider* TrackBarWT = nullptr;
    QSlider* TrackBarF = nullptr;
    QSlider* TrackBarFT = nullptr;
    QLabel* LabelW = nullptr;
    QLabel* LabelWT = nullptr;
    QLabel* LabelF = nullptr;
    QLabel* LabelFT = nullptr;
    QLabel* ImageW = nullptr;
    QLabel* ImageWT = nullptr;
    QLabel* ImageF = nullptr;
    QLabel* ImageFT = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QCheckBox* CheckBoxSkinMenu = nullptr;
    QLineEdit* EditskinFileName = nullptr;
    QLabel* LabelSkinName = nullptr; // hidden: the chosen skin's path, or "without"
    QPushButton* Button1 = nullptr;  // OK
    QPushButton* Button2 = nullptr;  // Cancel
    QTimer* Timer1 = nullptr;        // the preview, 500 ms after the last change

    // The track bars in the order windowed background, windowed track, full-screen
    // background, full-screen track.
    void SetBrightness(const std::array<int, 4>& values);
    std::array<int, 4> Brightness() const;
    void ShowBackgrounds(const std::array<QPixmap, 4>& pictures);

    void ListBox1Click();
    void ListBox1DblClick();
    void TrackBarChange();
    void SpeedButton1Click();
    void CheckBoxSkinMenuClick();
    void Timer1Timer();
    void Button1Click();

protected:
    void FormShow() override;
    // Centred on the screen of its owner once it has its size for the texts.
    void showEvent(QShowEvent* event) override;

private:
    void restartPreview();
};
