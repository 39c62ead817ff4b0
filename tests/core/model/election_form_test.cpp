/*
 * Tests that CheckElectionForm turns an election form's text fields into chart input, and that
 * FormFromInput turns the input back into text. A form is accepted with parsed input and no
 * notices, or refused with no input and one "Warning!" notice per failed rule, in the order shown.
 * Each parameterized case edits a known-good form, and the last two tests cover the hour and zone
 * text helpers.
 */
#include "model/election_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/election_data_checks.h"

namespace quorvane::core {
namespace {

// Every field passes here: 20 March 2026 at 9:15 P.M., zone 8, 122°25' west and 47°36' north,
// which is low enough for Placidus. Any refusal below therefore comes from what a case changes.
ElectionForm Valid() {
  ElectionForm form;
  form.event = "Opening";
  form.month = "3";
  form.day = "20";
  form.year = "2026";
  form.hour = "9";
  form.minute = "15";
  form.is_pm = true;
  form.time_zone = "8";
  form.long_deg = "122";
  form.long_min = "25";
  form.is_west = true;
  form.lat_deg = "47";
  form.lat_min = "36";
  return form;
}

// The text "8" parses to 8.0f, the event becomes event_name, and FormFromInput gives back the same
// zone text "8".
TEST(CheckElectionForm, AValidFormGivesEnteredData) {
  const FormCheck check = CheckElectionForm(Valid(), HouseSystem::kPlacidus);
  ASSERT_TRUE(check.input);
  EXPECT_TRUE(check.notices.empty());
  EXPECT_EQ(check.input->hour, 9);
  EXPECT_TRUE(check.input->is_pm);
  EXPECT_EQ(check.input->time_zone, 8.0f);
  EXPECT_TRUE(check.input->is_entered);
  EXPECT_EQ(check.input->event_name, "Opening");
  EXPECT_EQ(FormFromInput(*check.input).time_zone, "8");
}

// label names the generated test and change edits a copy of Valid(). An empty messages list means
// the form must be accepted.
struct FormCase {
  const char* label;
  void (*change)(ElectionForm&);
  HouseSystem system;
  std::vector<std::string_view> messages;  // in the order they are shown
};

const std::string_view kData = kElectionDataMessage;
const std::string_view kLatitude = kHighLatitudeMessage;

class CheckElectionFormTest : public ::testing::TestWithParam<FormCase> {};

// The check must give input exactly when no message is expected, so a refusal with no notices
// fails this test.
TEST_P(CheckElectionFormTest, RefusesWithItsMessages) {
  const FormCase& c = GetParam();
  ElectionForm form = Valid();
  c.change(form);
  const FormCheck check = CheckElectionForm(form, c.system);
  std::vector<std::string_view> messages;
  for (const Notice& notice : check.notices) {
    EXPECT_EQ(notice.title, "Warning!");
    messages.push_back(notice.text);
  }
  EXPECT_EQ(messages, c.messages);
  EXPECT_EQ(check.input.has_value(), c.messages.empty());
}

// Each empty or impossible field gives one data message, so blanking both month and hour gives
// two. With a west longitude, zone -2 passes and -3 fails, but -3 passes for an east place; zone
// 13 fails. Latitude 66°01' is refused under Placidus with the latitude message but accepted under
// Morinus, while 91° is bad data even for Morinus. A twenty-digit year is refused as data. When
// latitude and minute both fail, the latitude message comes first.
INSTANTIATE_TEST_SUITE_P(
    Fields, CheckElectionFormTest,
    ::testing::Values(
        FormCase{"Year2100", [](ElectionForm& f) { f.year = "2100"; }, HouseSystem::kPlacidus, {kData}},
        FormCase{"Day32", [](ElectionForm& f) { f.day = "32"; }, HouseSystem::kPlacidus, {kData}},
        FormCase{
            "April31", [](ElectionForm& f) { f.month = "4", f.day = "31"; }, HouseSystem::kPlacidus, {kData}},
        FormCase{"February30",
                 [](ElectionForm& f) { f.month = "2", f.day = "30"; },
                 HouseSystem::kPlacidus,
                 {kData}},
        FormCase{"February29In2100",
                 [](ElectionForm& f) { f.month = "2", f.day = "29", f.year = "2099"; },
                 HouseSystem::kPlacidus,
                 {kData}},
        FormCase{"February29In2024",
                 [](ElectionForm& f) { f.month = "2", f.day = "29", f.year = "2024"; },
                 HouseSystem::kPlacidus,
                 {}},
        FormCase{"Minute60", [](ElectionForm& f) { f.minute = "60"; }, HouseSystem::kPlacidus, {kData}},
        FormCase{"MonthZero", [](ElectionForm& f) { f.month = "0"; }, HouseSystem::kPlacidus, {kData}},
        FormCase{"EmptyMonthAndHour",
                 [](ElectionForm& f) { f.month = "", f.hour = ""; },
                 HouseSystem::kPlacidus,
                 {kData, kData}},
        FormCase{"EmptyLongitude", [](ElectionForm& f) { f.long_min = ""; }, HouseSystem::kPlacidus, {kData}},
        FormCase{
            "ZoneMinus3West", [](ElectionForm& f) { f.time_zone = "-3"; }, HouseSystem::kPlacidus, {kData}},
        FormCase{"ZoneMinus2West", [](ElectionForm& f) { f.time_zone = "-2"; }, HouseSystem::kPlacidus, {}},
        FormCase{"ZoneMinus3East",
                 [](ElectionForm& f) { f.time_zone = "-3", f.is_west = false; },
                 HouseSystem::kPlacidus,
                 {}},
        FormCase{"Zone13", [](ElectionForm& f) { f.time_zone = "13"; }, HouseSystem::kPlacidus, {kData}},
        FormCase{"Latitude66n01",
                 [](ElectionForm& f) { f.lat_deg = "66", f.lat_min = "1"; },
                 HouseSystem::kPlacidus,
                 {kLatitude}},
        FormCase{"Latitude66n01Morinus",
                 [](ElectionForm& f) { f.lat_deg = "66", f.lat_min = "1"; },
                 HouseSystem::kMorinus,
                 {}},
        FormCase{
            "Latitude91Morinus", [](ElectionForm& f) { f.lat_deg = "91"; }, HouseSystem::kMorinus, {kData}},
        FormCase{"Longitude180n01Meridian",
                 [](ElectionForm& f) { f.long_deg = "180", f.long_min = "1"; },
                 HouseSystem::kMeridian,
                 {kData}},
        FormCase{"HugeYear",
                 [](ElectionForm& f) { f.year = "99999999999999999999"; },
                 HouseSystem::kPlacidus,
                 {kData}},
        FormCase{"HighLatitudeAndBadMinute",
                 [](ElectionForm& f) { f.lat_deg = "70", f.minute = "99"; },
                 HouseSystem::kPlacidus,
                 {kLatitude, kData}}),
    [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.label); });

// An hour past 12, such as 15, drops by twelve and selects P.M.; 0 becomes 12 without P.M. Text
// with a leading zero, 12 and empty text stay as typed.
TEST(NormalizeHourField, TwentyFourHourInputBecomesTheTwelveHourDial) {
  EXPECT_EQ(NormalizeHourField("15").text, "3");
  EXPECT_TRUE(NormalizeHourField("15").selects_pm);
  EXPECT_EQ(NormalizeHourField("0").text, "12");
  EXPECT_FALSE(NormalizeHourField("0").selects_pm);
  EXPECT_EQ(NormalizeHourField("05").text, "05") << "typing 05 is left alone";
  EXPECT_FALSE(NormalizeHourField("05").selects_pm);
  EXPECT_EQ(NormalizeHourField("12").text, "12");
  EXPECT_EQ(NormalizeHourField("").text, "");
}

// The sign comes from the hemisphere flag, not from what was typed: east gives "-5" from "5" and
// west gives "5" from "-5". Zero stays unsigned, and empty or "-" text is returned unchanged so
// half-typed input survives.
TEST(ZoneTextForHemisphere, EastZonesAreNegativeAndWestZonesPositive) {
  EXPECT_EQ(ZoneTextForHemisphere("5", false), "-5");
  EXPECT_EQ(ZoneTextForHemisphere("-5", true), "5");
  EXPECT_EQ(ZoneTextForHemisphere("-5.5", false), "-5.5");
  EXPECT_EQ(ZoneTextForHemisphere("0", false), "0");
  EXPECT_EQ(ZoneTextForHemisphere("", true), "");
  EXPECT_EQ(ZoneTextForHemisphere("-", false), "-") << "not a number yet: left as typed";
}

}  // namespace
}  // namespace quorvane::core
