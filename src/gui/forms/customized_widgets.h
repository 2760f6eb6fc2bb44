#pragma once
// Widgets the windows share: the time editor that stays left-to-right, the
// menu button of the second tool bar and the category tree. Each takes the
// layout direction of the top-level setting "ui_direction".

#include <QDateTimeEdit>
#include <QPushButton>
#include <QTreeView>

class QSettings;

namespace zdm::gui {

// A time editor that keeps left-to-right layout when the interface runs
// right-to-left, so that "H:mm" reads the same in every language.
class MyQDateTimeEdit : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit MyQDateTimeEdit(QWidget *parent = nullptr);
};

// A flat push button with the "menu" icon whose drop-down menu holds the
// menus of the menu bar; shown while the menu bar is hidden.
class MenuWidget : public QPushButton {
    Q_OBJECT
public:
    explicit MenuWidget(const QSettings &settings, QWidget *parent = nullptr);
};

// The category tree of the side panel.
class CategoryTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit CategoryTreeView(const QSettings &settings, QWidget *parent = nullptr);
};

}  // namespace zdm::gui
