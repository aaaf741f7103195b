// The program's one full-screen window; its title is the displayed screen's caption.
#pragma once

#include <QMainWindow>

class QStackedWidget;
class Screen;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();
    QStackedWidget* stack() const { return stack_; }
    void follow(Screen* screen);

private:
    QStackedWidget* stack_;
    QMetaObject::Connection captionConnection_;
};
