// The colours shared by all sheets. Tiles that join at cell edges must use
// exactly these values so a composed map shows no seams.
#pragma once

#include <QColor>

namespace sheets::pal {

// Tool sheet: every overlay pixel of this colour is see-through.
inline const QColor key{255, 0, 255};

// Land and ground covers.
inline const QColor ground{245, 241, 228};
inline const QColor grass{196, 228, 168};
inline const QColor grassDark{150, 198, 122};
inline const QColor park{178, 220, 150};
inline const QColor forest{150, 200, 128};
inline const QColor treeLeaf{96, 160, 84};
inline const QColor treeDark{58, 112, 56};
inline const QColor trunk{128, 92, 60};
inline const QColor field{226, 214, 170};
inline const QColor fieldRow{188, 168, 112};
inline const QColor paddy{208, 230, 176};
inline const QColor paddyLine{140, 178, 104};
inline const QColor sand{240, 226, 184};
inline const QColor plaza{228, 224, 216};

// Roads.
inline const QColor roadFill{255, 255, 255};
inline const QColor roadEdge{158, 154, 146};
inline const QColor mainFill{255, 226, 150};
inline const QColor mainEdge{214, 160, 72};
inline const QColor mainLine{255, 255, 255};
inline const QColor zebra{255, 255, 255};
inline const QColor pathFill{236, 222, 196};
inline const QColor pathEdge{196, 176, 140};

// Water.
inline const QColor water{156, 208, 242};
inline const QColor bank{84, 146, 204};
inline const QColor waterLight{198, 230, 250};

// Railways and bridges.
inline const QColor rail{40, 40, 40};
inline const QColor railWhite{255, 255, 255};
inline const QColor bridgeRail{86, 80, 72};

// Lines and symbols.
inline const QColor ink{48, 44, 40};
inline const QColor white{255, 255, 255};
inline const QColor red{220, 40, 40};
inline const QColor darkRed{150, 20, 20};
inline const QColor blue{30, 90, 190};
inline const QColor signBlue{0, 84, 170};
inline const QColor green{30, 140, 70};
inline const QColor orange{240, 140, 30};
inline const QColor yellow{250, 210, 40};
inline const QColor brown{140, 90, 50};
inline const QColor grey{128, 128, 128};

// Buildings.
inline const QColor wall{250, 246, 236};
inline const QColor wallShade{222, 214, 198};
inline const QColor outline{84, 74, 66};
inline const QColor roofRed{206, 96, 74};
inline const QColor roofBlue{100, 128, 168};
inline const QColor roofGreen{104, 150, 112};
inline const QColor roofBrown{150, 110, 80};
inline const QColor roofGrey{150, 150, 156};
inline const QColor concrete{214, 214, 210};
inline const QColor glass{170, 206, 230};
inline const QColor window{120, 160, 200};

} // namespace sheets::pal
