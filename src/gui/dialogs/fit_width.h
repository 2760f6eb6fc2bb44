#pragma once
// A window that is never narrower than its layout needs, so that no button
// text or tab is cut, in any language, font or colour scheme.

#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace zdm::gui {

// Sets the minimum width of `window` to the larger of `floor` and its
// layout's minimum width. Called at construction and whenever the layout
// was asked to do its work again (a style sheet, font or text changed).
inline void fitMinimumWidth(QWidget &window, int floor)
{
    QLayout *layout = window.layout();
    if (!layout)
        return;
    const int width = std::max(floor, layout->minimumSize().width());
    if (width != window.minimumWidth())
        window.setMinimumWidth(width);
}

}  // namespace zdm::gui
