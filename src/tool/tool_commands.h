#pragma once
// The commands of lisdor-tool. Each takes its arguments after the command name and returns
// the process exit status; output goes to standard output in UTF-8.

#include <string>
#include <vector>

namespace lisdor::tool {

using Args = std::vector<std::string>;

int RunCompare(const Args& args);    // compare a case given as answers
int RunCheck(const Args& args);      // check the data files of the current folder
int RunBuildData(const Args& args);  // build the data files from data/source
int RunEvaluate(const Args& args);   // measure how well the data tells the remedies apart
int RunDossiers(const Args& args);   // list, export and import the patient records
int RunSearch(const Args& args);     // the symptoms whose words hold a word
int RunSuivi(const Args& args);      // list, show, export and import the follow-up file

}  // namespace lisdor::tool
