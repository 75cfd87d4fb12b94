#include "translations/Language.h"

#include <QCoreApplication>
#include <QLatin1StringView>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <mutex>

namespace {

struct LanguageCode {
    Language language;
    QLatin1StringView code;
    const char* translationFile; // built in by qt_add_translations; none for the source language
    const char* qtTranslationFile; // built in from Qt's translations; none for Qt's own English
};

constexpr LanguageCode LanguageCodes[] = {
    {Language::Czech, QLatin1StringView("cs"), nullptr, ":/i18n/qtbase_cs.qm"},
    {Language::English, QLatin1StringView("en"), ":/i18n/pn-prechod_en.qm", nullptr},
};

const LanguageCode& codeOf(Language language)
{
    for (const LanguageCode& code : LanguageCodes)
        if (code.language == language)
            return code;
    return LanguageCodes[0];
}

struct LanguageInUse {
    Language language = Language::Czech;
    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<QTranslator> qtTranslator;
};

std::unique_ptr<QTranslator> loaded(const char* file)
{
    auto translator = std::make_unique<QTranslator>();
    // A file that cannot be loaded ends the program here, so callers always receive a loaded
    // translator.
    if (!translator->load(QString::fromLatin1(file)))
        qFatal("The translation %s is missing from the program.", file);
    return translator;
}

// Qt's texts in a language, read from the program when Qt first asks for one
// of them: the window's first frame needs none, and the file is unpacked from
// the program's resources into a copy of 175 kB. The texts are read into a
// translator of their own, which is not installed: reading into an installed
// one would tell every widget that the language changed.
class QtTexts : public QTranslator {
public:
    explicit QtTexts(const char* file)
        : file_(file)
    {
    }

    // Installed as a translation with texts, before they are read.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        std::call_once(read_, [this] {
            if (!texts_.load(QString::fromLatin1(file_)))
                qFatal("The translation %s is missing from the program.", file_);
        });
        return texts_.translate(context, source, disambiguation, n);
    }

private:
    const char* file_;
    mutable std::once_flag read_;
    mutable QTranslator texts_;
};

LanguageInUse& inUse()
{
    static LanguageInUse state;
    return state;
}

} // namespace

Language languageFor(const QStringList& uiLanguages)
{
    // Readers of Slovak read the Czech window.
    struct Reader {
        QLatin1StringView code;
        Language language;
    };
    constexpr Reader readers[] = {
        {QLatin1StringView("cs"), Language::Czech},
        {QLatin1StringView("sk"), Language::Czech},
        {QLatin1StringView("en"), Language::English},
    };
    // The order of the names decides, not that of the table: "de", "sk-SK", "en" gives Czech,
    // since "de" matches no reader and "sk" is reached before "en".
    for (const QString& name : uiLanguages) {
        // language[-script][-territory], or "C"
        const QString code = name.section(u'-', 0, 0);
        for (const Reader& reader : readers) {
            if (code == reader.code)
                return reader.language;
        }
    }
    // A reader of neither language: English is the better guess, but for the
    // C and POSIX locales, which name no language at all.
    const bool namesNoLanguage = std::ranges::all_of(
        uiLanguages, [](const QString& name) { return name == u"C" || name == u"POSIX"; });
    // all_of also holds for an empty list, so no names at all give Czech, while "de" alone gives
    // English.
    return namesNoLanguage ? Language::Czech : Language::English;
}

std::optional<Language> languageNamed(QStringView code)
{
    for (const LanguageCode& known : LanguageCodes)
        if (code == known.code)
            return known.language;
    return std::nullopt;
}

void useLanguage(Language language)
{
    LanguageInUse& state = inUse();
    state.language = language;
    state.translator.reset();
    if (const char* file = codeOf(language).translationFile)
        state.translator = loaded(file);
}

void translateQtTexts()
{
    LanguageInUse& state = inUse();
    if (state.qtTranslator)
        QCoreApplication::removeTranslator(state.qtTranslator.get());
    state.qtTranslator.reset();
    if (const char* file = codeOf(state.language).qtTranslationFile) {
        state.qtTranslator = std::make_unique<QtTexts>(file);
        QCoreApplication::installTranslator(state.qtTranslator.get());
    }
}

Language languageInUse()
{
    return inUse().language;
}

QString translated(const char* context, const char* source)
{
    const QTranslator* translator = inUse().translator.get();
    const QString text = translator ? translator->translate(context, source) : QString();
    // Empty when Czech is in use or the translation has no entry for this text; the source itself
    // then serves.
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}
