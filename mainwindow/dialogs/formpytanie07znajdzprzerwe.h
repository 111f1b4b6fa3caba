#pragma once
// "Znajdź przerwę w wyświetlaniu napisów": the shortest gap between subtitles the gap
// finder stops at, in seconds and frames.

#include "mainwindow/dialogs/findertimedialog.h"

class TFormPytanie07ZnajdzPrzerwe : public FinderTimeDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 210;

    explicit TFormPytanie07ZnajdzPrzerwe(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);
};
