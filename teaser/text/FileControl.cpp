/*
 * Reads the questions and tips from a JSON asset on creation and hands them out by level. The
 * language is settled once, in OnCreate: 0 for English and 1 for anything else, which selects the
 * second set of texts. A failed load is logged and leaves the list as it was.
 */
#include "teaser/text/FileControl.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/system/Resources.h"
#include "teaser/text/LanguageSelector.h"

namespace mirvel::teaser {
namespace {

InfoQuestion ReadQuestion(const Json& json) {
    // A missing text reads as empty, but _id is given no such default.
    const auto text = [&](const char* key) { return json.Or(key, "").String(); };
    return {json["_id"].Int(), text("_strQuestion"), text("_strTips"), text("_strQuestion2"), text("_strTips2")};
}

} // namespace

void FileControl::OnCreate() {
    _idLanguage = LanguageSelector::Instance().language == LanguageSelector::Language::English ? 0 : 1;
    FirstInstance::OnCreate();
    LoadData();
}

void FileControl::LoadData() {
    const auto text = Resources::LoadText(s_File_Info_Object);
    if (!text)
        return Log::Error("Asset is null");
    const auto questions = ReadJson(*text, [](const Json& json) { return json["InfoQuestions"].ListOf(ReadQuestion); });
    if (!questions)
        return Log::Error("@FileControl cannot read {}: {}", s_File_Info_Object, questions.error());
    _listInfoQuestion = {*questions};
}

std::string FileControl::GetQuestion(int level) const {
    const InfoQuestion record = RecordOf(level);
    return _idLanguage == 0 ? record._strQuestion : record._strQuestion2;
}

std::string FileControl::GetTips(int level) const {
    const InfoQuestion record = RecordOf(level);
    return _idLanguage == 0 ? record._strTips : record._strTips2;
}

InfoQuestion FileControl::RecordOf(int level) const {
    const auto& records = _listInfoQuestion.InfoQuestions;
    // Levels are matched by _id, not by position, and the first of any duplicates wins. An unknown
    // level gives a blank record, which is why this returns a copy and not a reference.
    const auto found = std::ranges::find(records, level, &InfoQuestion::_id);
    return found == records.end() ? InfoQuestion() : *found;
}

} // namespace mirvel::teaser
