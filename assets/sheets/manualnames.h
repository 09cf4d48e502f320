// The manual's pictures of the sheets, named cell by cell from the sheets' own names.
#pragma once

#include "sheet.h"

#include <QString>

#include <vector>

namespace sheets {

struct FilledPage
{
    QString html;
    QString error; // empty when every marker was filled
};

// Fills the markers of an HTML page with the names of the cells of `sheets`:
//   <!--cell-map amapiconA0.bmp-->    an image map "cells-amapiconA0" for the sheet's picture
//                                     (<img usemap="#cells-amapiconA0">): one area per named
//                                     cell, with the name as its title and alt text, linking
//                                     to the cell's entry in the table below;
//   <!--cell-names amapiconA0.bmp-->  a table of the names, one line per row of the sheet.
// A marker that names no sheet is an error.
FilledPage fillCellNames(const QString& html, const std::vector<Sheet>& sheets);

} // namespace sheets
