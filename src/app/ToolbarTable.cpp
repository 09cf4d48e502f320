/*
 * Holds the fixed table of toolbar images and answers lookups in it. Indices 0 to 13 are the
 * window's own images, and 20 and 21 are the panel close images. A lookup searches by the index
 * field, so the array order need not follow the indices. HoverMaskFor picks which of Form1's three
 * highlights an image uses.
 */
#include "app/ToolbarTable.h"

#include <algorithm>
#include <array>

namespace qev {

namespace {

using enum ToolbarPlace;
using enum ToolbarAction;

// The size 16 must equal the number of initialisers. For bottom-row entries only x counts, because
// Form1 replaces the 440 with the layout's bottom-row top.
constexpr std::array<ToolbarEntry, 16> Entries{{
    {0, TopRow, {744, 16}, u"設定", "settings", ShowSettings},
    {1, TopRow, {696, 16}, u"説明書", "manual", OpenManual},
    {2, TopRow, {648, 16}, u"Pellwick♪ホームページへアクセスします", "homepage", OpenHomePage},
    {3, TopRow, {144, 16}, u"コピー", "copy", CopyToClipboard},
    {4, TopRow, {288, 16}, u"印刷", "print", Print},
    {5,
     BottomRow,
     {176, 440},
     u"作成した地図画像をPngファイルで保存してフォトアプリで開きます",
     "png-open",
     SavePngAndOpen},
    {6, BottomRow, {8, 440}, u"装飾文字を作成して貼り付ける", "text-image", StartTextImageSibling},
    {7, TopRow, {192, 16}, u"元に戻す", "undo", Undo},
    {8, TopRow, {240, 16}, u"プレビュー", "preview", ShowPreview},
    {9, TopRow, {96, 16}, u"保存", "save", ShowSavePanel},
    {10, TopRow, {48, 16}, u"開く", "open", ShowOpenPanel},
    {11, TopRow, {0, 16}, u"新規", "new", NewMap},
    {12,
     BottomRow,
     {120, 440},
     u"作成した地図画像をbmpファイルで保存してペイントで編集する",
     "paint",
     SavePngAndPaint},
    {13, BottomRow, {64, 440}, u"アイコン画像を作成して貼り付ける", "icon-image", StartIconSibling},
    {20, FilePanel, {256, 0}, u"閉じる", "close-file", CloseFilePanel},
    {21, SettingsPanel, {232, 0}, u"閉じる", "close-settings", CloseSettingsPanel},
}};

} // namespace

std::span<const ToolbarEntry> ToolbarEntries()
{
    return Entries;
}

const ToolbarEntry* FindToolbarEntry(int index)
{
    // This is a linear search on the index field: index 20 finds the fifteenth element, and 15
    // finds nothing.
    const auto it = std::ranges::find(Entries, index, &ToolbarEntry::index);
    return it == Entries.end() ? nullptr : &*it;
}

int HoverMaskFor(int index)
{
    // These values are slots of Form1's highlight array; every other index, known or not, gets 0.
    if (index == 21)
        return 1;
    if (index == 20)
        return 2;
    return 0;
}

} // namespace qev
