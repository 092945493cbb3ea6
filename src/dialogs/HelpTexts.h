#pragma once

// The texts of the help window, one per tab, UTF-8. A paragraph begins with
// an ideographic space and paragraphs are separated by an empty line.
namespace help_texts {
extern const char* const kGoalTitle;  // "目的"
extern const char* const kGoalText;
extern const char* const kOperationTitle;  // "操作"
extern const char* const kOperationText;
extern const char* const kCommentaryTitle;  // "解説"
extern const char* const kCommentaryText;
extern const char* const kHistoryTitle;  // "履歴"
extern const char* const kHistoryText;
extern const char* const kTermsTitle;  // "使用条件"
extern const char* const kTermsText;
extern const char* const kThanksTitle;  // "感謝"
extern const char* const kThanksText;
extern const char* const kSpecialThanksTitle;  // "大感謝"
extern const char* const kSpecialThanksText;
}  // namespace help_texts
