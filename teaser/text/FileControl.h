#pragma once

#include <string>
#include <vector>

#include "teaser/play/FirstInstance.h"

namespace mirvel::teaser {

// The texts of one level, in English and in the second language.
struct InfoQuestion {
    int _id = 0; // The level's number, from 1.
    std::string _strQuestion;
    std::string _strTips;
    std::string _strQuestion2;
    std::string _strTips2;
};

struct ListInfoQuestion {
    std::vector<InfoQuestion> InfoQuestions;
};

// Reads the question file and answers in the selector's language.
class FileControl : public FirstInstance<FileControl> {
public:
    std::string s_File_Info_Object = "InfoQuestion";

    // A bad file is logged and changes nothing.
    void LoadData();
    // Empty for a level that the file lacks.
    std::string GetQuestion(int level) const;
    std::string GetTips(int level) const;

protected:
    void OnCreate() override;

private:
    InfoQuestion RecordOf(int level) const;

    ListInfoQuestion _listInfoQuestion;
    int _idLanguage = 0; // 0 is English.
};

} // namespace mirvel::teaser
