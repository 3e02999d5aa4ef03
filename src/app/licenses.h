#pragma once

#include <QStringList>
#include <QVariantList>
#include <functional>

namespace questory {

// One licence shown on the about box's licence page: the packages it covers and its
// text as paragraphs.
struct LicenseEntry
{
    QStringList packages;
    QStringList paragraphs;
};

// Splits a licence text into paragraphs at blank lines; the line breaks inside a
// paragraph become spaces.
QStringList licenseParagraphs(const QString &text);

// The licence page's sources. A source is only evaluated when the page asks for the
// entries, so licence assets are read when the page opens and not at start-up.
class LicenseRegistry
{
public:
    using Source = std::function<QList<LicenseEntry>()>;

    void addSource(Source source);
    // Every registered source's entries, in registration order.
    QList<LicenseEntry> entries() const;

    // The page's list: one item per package in first-seen order,
    // { name, licenseCount, paragraphs } with the paragraphs of all its licences.
    QVariantList packagesForDisplay() const;

private:
    QList<Source> m_sources;
};

// The program's own two licence entries (the image-generation model and its runtime),
// read from ":/assets/licenses/" when evaluated.
void registerProgramLicenses(LicenseRegistry &registry);
// The libraries, fonts and data the program bundles or links.
void registerBundledLicenses(LicenseRegistry &registry);

} // namespace questory
