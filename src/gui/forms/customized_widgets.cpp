/*
 * Sets up three widget subclasses in their constructors: a date-time editor fixed to
 * left-to-right, and a flat menu button and a category tree whose direction comes from the
 * settings.
 */
#include "forms/customized_widgets.h"

#include "resources/resources.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QSettings>

namespace zdm::gui {

MyQDateTimeEdit::MyQDateTimeEdit(QWidget *parent) : QDateTimeEdit(parent)
{
    // Dates and times read left to right even when the interface runs right to left.
    setLayoutDirection(Qt::LeftToRight);
}

MenuWidget::MenuWidget(const QSettings &settings, QWidget *parent) : QPushButton(parent)
{
    setLayoutDirection(uiDirection(settings));
    setFlat(true);
    // Strips the border, background, padding and menu arrow, so only the button's content shows.
    setStyleSheet(QStringLiteral("QPushButton { border: none; background-color: transparent; padding: 0px; }"
                                 "QPushButton::menu-indicator { image: none; width: 0px; }"));
}

CategoryTreeView::CategoryTreeView(const QSettings &settings, QWidget *parent) : QTreeView(parent)
{
    setLayoutDirection(uiDirection(settings));
    setRootIsDecorated(false);
    setIndentation(8);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    header()->setDefaultAlignment(Qt::AlignCenter);
    header()->setStretchLastSection(true);
    header()->setAccessibleName(QCoreApplication::translate("mainwindow_ui_tr", "Category"));
}

}  // namespace zdm::gui
