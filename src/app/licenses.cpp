#include "app/licenses.h"

#include <QFile>
#include <QRegularExpression>
#include <QVariantMap>

namespace questory {

namespace {

QString readAsset(const QString &path)
{
    // A resource that is missing or cannot be read yields an empty string, which assetEntry treats
    // as absent.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// A licence text from the resources; the standard name and address when it is missing.
LicenseEntry assetEntry(QStringList packages, const QString &path, const QString &fallback)
{
    // An empty file is treated like a missing one, so the fallback text is used in both cases.
    const QString text = readAsset(path);
    return {std::move(packages), licenseParagraphs(text.isEmpty() ? fallback : text)};
}

const char mitTemplate[] =
    "%1\n\n"
    "Permission is hereby granted, free of charge, to any person obtaining a copy of this software and associated "
    "documentation files (the \"Software\"), to deal in the Software without restriction, including without "
    "limitation the rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the "
    "Software, and to permit persons to whom the Software is furnished to do so, subject to the following "
    "conditions:\n\n"
    "The above copyright notice and this permission notice shall be included in all copies or substantial portions "
    "of the Software.\n\n"
    "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED "
    "TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL "
    "THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF "
    "CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER "
    "DEALINGS IN THE SOFTWARE.\n\n"
    "MIT License: https://opensource.org/license/mit";

const char bsd3Template[] =
    "%1\n\n"
    "Redistribution and use in source and binary forms, with or without modification, are permitted provided that "
    "the following conditions are met:\n\n"
    "1. Redistributions of source code must retain the above copyright notice, this list of conditions and the "
    "following disclaimer.\n\n"
    "2. Redistributions in binary form must reproduce the above copyright notice, this list of conditions and the "
    "following disclaimer in the documentation and/or other materials provided with the distribution.\n\n"
    "3. Neither the name of the copyright holder nor the names of its contributors may be used to endorse or "
    "promote products derived from this software without specific prior written permission.\n\n"
    "THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS \"AS IS\" AND ANY EXPRESS OR IMPLIED "
    "WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A "
    "PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT HOLDER OR CONTRIBUTORS BE LIABLE FOR ANY "
    "DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, "
    "PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER "
    "CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR "
    "OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH "
    "DAMAGE.\n\n"
    "BSD 3-Clause License: https://opensource.org/license/bsd-3-clause";

} // namespace

QStringList licenseParagraphs(const QString &text)
{
    QString normalised = text;
    // Windows line endings become "\n" first, because the blank-line pattern looks only for "\n";
    // without this, CRLF texts would not split.
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // A blank line is a newline, optional spaces or tabs, then another newline. "a\n  \nb"
    // therefore splits into "a" and "b", while a single newline stays inside its paragraph.
    static const QRegularExpression blankLines(QStringLiteral("\\n[ \\t]*\\n"));
    QStringList paragraphs;
    // Texts wrapped for a fixed-width terminal read as running text on the page.
    for (const QString &part : normalised.split(blankLines)) {
        // simplified() trims the part and turns each run of whitespace, the single newlines
        // included, into one space. A part made only of whitespace becomes empty and is dropped,
        // so several blank lines in a row create no empty paragraphs.
        const QString paragraph = part.simplified();
        if (!paragraph.isEmpty())
            paragraphs.append(paragraph);
    }
    return paragraphs;
}

void LicenseRegistry::addSource(Source source)
{
    // The source is stored, not called; it runs again on every entries() call.
    m_sources.append(std::move(source));
}

QList<LicenseEntry> LicenseRegistry::entries() const
{
    QList<LicenseEntry> all;
    // The entries are joined in the order the sources were added.
    for (const Source &source : m_sources)
        all += source();
    return all;
}

QVariantList LicenseRegistry::packagesForDisplay() const
{
    QStringList order;
    QHash<QString, std::pair<int, QStringList>> byPackage;
    for (const LicenseEntry &entry : entries()) {
        for (const QString &package : entry.packages) {
            // The first time a package is seen fixes its place in the output, since QHash keeps no
            // order of its own.
            if (!byPackage.contains(package))
                order.append(package);
            // operator[] creates a value-initialised pair for a new package, so count starts at 0.
            // An entry that lists two packages adds its paragraphs to both; a package named by two
            // entries gets licenseCount 2 and the paragraphs of both, the first entry's first.
            auto &[count, paragraphs] = byPackage[package];
            ++count;
            paragraphs += entry.paragraphs;
        }
    }
    QVariantList list;
    for (const QString &package : order) {
        // value() returns a copy; binding it to a const reference extends its lifetime for this
        // iteration, so count and paragraphs stay valid.
        const auto &[count, paragraphs] = byPackage.value(package);
        list.append(QVariantMap{{QStringLiteral("name"), package},
                                {QStringLiteral("licenseCount"), count},
                                {QStringLiteral("paragraphs"), paragraphs}});
    }
    return list;
}

void registerProgramLicenses(LicenseRegistry &registry)
{
    // Because this is a source, the resource files are read again each time entries() runs, not
    // once at registration.
    registry.addSource([] {
        return QList<LicenseEntry>{
            assetEntry({QStringLiteral("MediaPipe Tasks Vision Image Generator")},
                       QStringLiteral(":/assets/licenses/Apache-2.0.txt"),
                       QStringLiteral("Apache License 2.0\nhttps://www.apache.org/licenses/LICENSE-2.0")),
            assetEntry({QStringLiteral("Stable Diffusion 1.5 for MediaPipe"), QStringLiteral("CreativeML OpenRAIL-M")},
                       QStringLiteral(":/assets/licenses/CreativeML-OpenRAIL-M.txt"),
                       QStringLiteral("CreativeML OpenRAIL-M\nhttps://huggingface.co/spaces/CompVis/stable-diffusion-license")),
        };
    });
}

void registerBundledLicenses(LicenseRegistry &registry)
{
    registry.addSource([] {
        QList<LicenseEntry> list;
        // Qt, SQLite and the two SRD entries carry their full text inline. QCoro, QtKeychain and
        // JSON for Modern C++ fill a template, and the two fonts read their licence file with a
        // short fallback.
        list.append({{QStringLiteral("Qt")},
                     licenseParagraphs(QStringLiteral(
                         "Copyright (C) The Qt Company Ltd. and other contributors.\n\n"
                         "Qt is used under the GNU Lesser General Public License version 3 (LGPLv3).\n\n"
                         "https://www.gnu.org/licenses/lgpl-3.0.html\n\n"
                         "The source code of Qt is available at https://download.qt.io/archive/qt/"))});
        list.append({{QStringLiteral("QCoro")},
                     licenseParagraphs(QString::fromLatin1(mitTemplate)
                                           .arg(QStringLiteral("Copyright (c) 2021-2022 Daniel Vrátil <dvratil@kde.org>")))});
        list.append({{QStringLiteral("QtKeychain")},
                     licenseParagraphs(QString::fromLatin1(bsd3Template)
                                           .arg(QStringLiteral("Copyright (C) 2011-2019 Frank Osterfeld <frank.osterfeld@gmail.com>")))});
        list.append({{QStringLiteral("JSON for Modern C++")},
                     licenseParagraphs(QString::fromLatin1(mitTemplate)
                                           .arg(QStringLiteral("Copyright (c) 2013-2022 Niels Lohmann <https://nlohmann.me>")))});
        list.append({{QStringLiteral("SQLite")},
                     licenseParagraphs(QStringLiteral(
                         "The author disclaims copyright to this source code. In place of a legal notice, here is a "
                         "blessing:\n\n"
                         "May you do good and not evil.\nMay you find forgiveness for yourself and forgive others.\n"
                         "May you share freely, never taking more than you give.\n\n"
                         "SQLite is in the public domain: https://www.sqlite.org/copyright.html"))});
        // The fallback gives the font licence in short form; the full text is used only when the
        // resource file can be read and is not empty.
        list.append(assetEntry({QStringLiteral("Cinzel Decorative")}, QStringLiteral(":/assets/fonts/OFL-CinzelDecorative.txt"),
                               QStringLiteral("Copyright (c) 2012 Natanael Gama, with Reserved Font Name 'Cinzel'.\n\n"
                                              "SIL Open Font License, Version 1.1: https://openfontlicense.org")));
        list.append(assetEntry({QStringLiteral("Noto Sans")}, QStringLiteral(":/assets/fonts/OFL-NotoSans.txt"),
                               QStringLiteral("Copyright 2022 The Noto Project Authors (https://github.com/notofonts/latin-greek-cyrillic)\n\n"
                                              "SIL Open Font License, Version 1.1: https://openfontlicense.org")));
        // The bundled bestiary is the SRD 5.1 monster list; credit that document.
        list.append({{QStringLiteral("System Reference Document 5.1")},
                     licenseParagraphs(QStringLiteral(
                         "This work includes material taken from the System Reference Document 5.1 (\"SRD 5.1\") by "
                         "Wizards of the Coast LLC and available at "
                         "https://dnd.wizards.com/resources/systems-reference-document. The SRD 5.1 is licensed under "
                         "the Creative Commons Attribution 4.0 International License.\n\n"
                         "Creative Commons Attribution 4.0 International (CC BY 4.0): "
                         "https://creativecommons.org/licenses/by/4.0/legalcode"))});
        // The encounter difficulty's XP budget per character comes from SRD 5.2.1.
        list.append({{QStringLiteral("System Reference Document 5.2.1")},
                     licenseParagraphs(QStringLiteral(
                         "This work includes material taken from the System Reference Document 5.2.1 (\"SRD 5.2.1\") "
                         "by Wizards of the Coast LLC and available at https://www.dndbeyond.com/srd. The SRD 5.2.1 is "
                         "licensed under the Creative Commons Attribution 4.0 International License.\n\n"
                         "Used for the encounter difficulty: the XP budget per character (chapter \"Gameplay "
                         "Toolbox\", \"Combat Encounters\").\n\n"
                         "Creative Commons Attribution 4.0 International (CC BY 4.0): "
                         "https://creativecommons.org/licenses/by/4.0/legalcode"))});
        // The entries keep this order, and so do their packages in packagesForDisplay, after the
        // packages of any source registered earlier.
        return list;
    });
}

} // namespace questory
