/*
 * Hosts every screen in a stacked central widget with a minimum size of 640×480; follow() ties the
 * title to one screen's caption at a time and drops the previous link, so a null screen leaves the
 * last title in place.
 */
#include "app/MainWindow.h"

#include "app/Screen.h"

#include <QStackedWidget>

MainWindow::MainWindow()
    : stack_(new QStackedWidget(this)) {
    setObjectName("MainWindow");
    setCentralWidget(stack_);
    setMinimumSize(640, 480);
}

void MainWindow::follow(Screen* screen) {
    disconnect(captionConnection_);
    if (!screen)
        return;
    setWindowTitle(screen->caption());
    captionConnection_ = connect(screen, &Screen::captionChanged, this, &QWidget::setWindowTitle);
}
