#pragma once
// A window with every widget class the style sheets style, for the style
// sheet tests and their screenshots.

#include <QMainWindow>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace zdm::test {

class StyleGallery : public QMainWindow {
public:
    StyleGallery();

    QWidget *blank = nullptr;  // an empty stretch of window
    QLabel *label = nullptr;
    QLineEdit *line_edit = nullptr;
    QPushButton *button = nullptr;
    QPushButton *danger = nullptr;
    QPushButton *warning = nullptr;
    QPushButton *success = nullptr;
    QPushButton *danger_off = nullptr;
    QPushButton *warning_off = nullptr;
    QPushButton *success_off = nullptr;
    QCheckBox *checked = nullptr;
    QFrame *frame = nullptr;
    QGroupBox *group = nullptr;
    QProgressBar *progress = nullptr;
    QTableView *table = nullptr;
};

}  // namespace zdm::test
