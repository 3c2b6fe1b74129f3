/*
 * Loads the files of a language's folder into tables by file name and looks texts up by file and
 * key. The constructor loads English, reads the configuration and hands its default to
 * SetLanguage, which replaces the tables and rebuilds the flat Files and Strings from them.
 * GetFromFile goes straight to the caller's fallback without a report, while textOrEnglish reports
 * the gap and tries the English tables first.
 */
#include "core/localisation/LanguageService.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/PerLaunch.h"
#include "platform/Resources.h"

namespace vialmix::Language {
namespace {

LanguageService::TablesByFile loadFolder(const LanguageInfo& language) {
    const std::string folder = "Localization/" + language.Name;
    LanguageService::TablesByFile tables;
    for (const std::string& file : resources().list(folder)) {
        const std::string name = fmt::format("{}/{}", folder, file);
        const std::string text = resources().text(name).value_or("");
        // Parsing without exceptions turns empty or malformed text into a discarded value.
        // readTextTable reports that and returns an empty table, so the file keeps its entry here.
        tables[file] = readTextTable(nlohmann::json::parse(text, nullptr, false), name);
    }
    return tables;
}

const std::string* findText(const LanguageService::TablesByFile& tables, std::string_view file,
                            std::string_view key) {
    const auto table = tables.find(file);
    if (table == tables.end()) {
        return nullptr;
    }
    const auto entry = table->second.find(key);
    return entry == table->second.end() ? nullptr : &entry->second;
}

} // namespace

const LanguageInfo LanguageInfo::English{"English"};

LanguageService& LanguageService::Instance() {
    static PerLaunch<LanguageService> service;
    return *service;
}

LanguageService::LanguageService()
    : Languages{LanguageInfo::English}, english_(loadFolder(LanguageInfo::English)) {
    SetLanguage(readConfiguration());
}

LanguageInfo LanguageService::readConfiguration() {
    LanguageInfo byDefault = LanguageInfo::English;
    const std::string text = resources().text("LocalizationConfig").value_or("");
    // The ordered type keeps the members as the file lists them, where the plain one would sort
    // them by key; Languages and LanguageNames take over that order.
    const auto config = nlohmann::ordered_json::parse(text, nullptr, false);
    // One name that is not a string rejects the whole configuration before anything is added, so
    // the lists are never half filled. An empty object passes and leaves English as the default.
    if (!config.is_object() || !std::ranges::all_of(config, &nlohmann::ordered_json::is_string)) {
        reportFault("LocalizationConfig is not an object of language names");
        return byDefault;
    }
    for (const auto& [key, name] : config.items()) {
        LanguageNames.push_back(name.get<std::string>());
        Languages.push_back({LanguageNames.back()});
        if (key == "Default") {
            byDefault = Languages.back();
        }
    }
    return byDefault;
}

void LanguageService::SetLanguage(LanguageInfo language) {
    _language = std::move(language);
    // The English tables stay in memory for textOrEnglish, so returning to English copies them and
    // reads no file.
    StringsByFile = _language.Equals(LanguageInfo::English) ? english_ : loadFolder(_language);
    Files.clear();
    Strings.clear();
    for (const auto& [file, table] : StringsByFile) {
        Files.push_back(file);
        // insert leaves an existing key alone, and the map is walked in order of file name: if "a"
        // and "b" both hold a key, the text from "a" stays.
        Strings.insert(table.begin(), table.end());
    }
}

bool LanguageService::HasLanguage(const LanguageInfo& language) const {
    return std::ranges::any_of(Languages,
                               [&](const LanguageInfo& known) { return known.Equals(language); });
}

std::string LanguageService::GetFromFile(std::string_view groupId, std::string_view key,
                                         std::string_view fallback) const {
    const std::string* text = findText(StringsByFile, groupId, key);
    return text ? *text : std::string(fallback);
}

std::string LanguageService::textOrEnglish(std::string_view groupId, std::string_view key,
                                           std::string_view fallback) const {
    const std::string* text = findText(StringsByFile, groupId, key);
    if (!text) {
        reportMissingText(_language.Name, key);
        text = findText(english_, groupId, key);
    }
    return text ? *text : std::string(fallback);
}

} // namespace vialmix::Language
