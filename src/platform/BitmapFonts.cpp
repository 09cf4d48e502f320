/*
 * Loads fontconfig's system and user settings, adds the extra font folders and an exception that
 * accepts the bitmap Gothic family, and makes the result the current settings. Success is then
 * checked by asking BitmapPixelSizes, which reads those current settings, whether that family has
 * any non-scalable faces. BitmapPixelSizes lists the family's non-scalable fonts and collects
 * their pixel sizes.
 */
#include "platform/BitmapFonts.h"

#include "platform/FaceChoice.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace qev {

namespace {

// Folder names and the family name are HTML-escaped, so a name holding < or & stays text inside
// the XML.
QByteArray SettingsXml(const QStringList& extraFolders)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n");
    for (const QString& folder : extraFolders)
        xml += QStringLiteral("  <dir>%1</dir>\n").arg(folder.toHtmlEscaped());
    xml += QStringLiteral("  <selectfont><acceptfont><pattern>"
                          "<patelt name=\"family\"><string>%1</string></patelt>"
                          "</pattern></acceptfont></selectfont>\n</fontconfig>\n")
               .arg(QString(faces::BitmapGothic).toHtmlEscaped());
    return xml.toUtf8();
}

} // namespace

bool EnableBitmapFonts(const QStringList& extraFolders)
{
    // The system's and the user's settings, as fontconfig would load them by itself.
    FcConfig* config = FcInitLoadConfig();
    if (!config)
        return false;
    const QByteArray xml = SettingsXml(extraFolders);
    // The && chain stops at the first failure, so settings that fail to parse are never built or
    // made current.
    const bool loaded = FcConfigParseAndLoadFromMemory(
                            config, reinterpret_cast<const FcChar8*>(xml.constData()), FcTrue) &&
                        FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    // The current settings hold their own reference.
    FcConfigDestroy(config);
    // Loaded settings alone are not enough: false also when the family has no bitmap faces under
    // them.
    return loaded && !BitmapPixelSizes(faces::BitmapGothic).isEmpty();
}

QList<int> BitmapPixelSizes(const QString& family)
{
    const QByteArray name = family.toUtf8();
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.constData(), FC_SCALABLE, FcTypeBool,
                       FcFalse, nullptr),
        &FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_PIXEL_SIZE, nullptr), &FcObjectSetDestroy);
    if (!pattern || !objects)
        return {};
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
        FcFontList(nullptr, pattern.get(), objects.get()), &FcFontSetDestroy);
    QList<int> sizes;
    // A null font list counts as no fonts.
    for (int i = 0; found && i < found->nfont; ++i) {
        double pixels = 0;
        // Sizes are cut to whole pixels and kept in the order found, each once; faces of 12.0 and
        // 12.5 both give 12.
        if (FcPatternGetDouble(found->fonts[i], FC_PIXEL_SIZE, 0, &pixels) == FcResultMatch &&
            !sizes.contains(int(pixels)))
            sizes.append(int(pixels));
    }
    return sizes;
}

} // namespace qev
