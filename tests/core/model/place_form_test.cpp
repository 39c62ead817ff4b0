// The input form's place fields from a city, and its zone field from the city's named zone at the
// date and time typed: the offset of the season, and both readings of a skipped or repeated time.

#include "model/place_form.h"

#include <gtest/gtest.h>

namespace quorvane::core {
namespace {

// Latitude and longitude are decimal degrees, negative for south and west, as the Seattle and
// Sydney cases below expect.
Place City(std::string name, double latitude, double longitude, std::string zone) {
  Place place;
  place.name = std::move(name);
  place.latitude = latitude;
  place.longitude = longitude;
  place.zone = std::move(zone);
  return place;
}

// A form at 12-hour clock time `hour`:`minute` (`pm`) on the date.
ElectionForm FormAt(int year, int month, int day, const std::string& hour, int minute, bool pm) {
  ElectionForm form;
  // Every field holds text as typed. The hour is taken as a string so tests can pass an empty hour
  // or "24".
  form.year = std::to_string(year);
  form.month = std::to_string(month);
  form.day = std::to_string(day);
  form.hour = hour;
  form.minute = std::to_string(minute);
  form.is_pm = pm;
  return form;
}

// A bad name fails the current test but still returns a default zone, so the test goes on running.
ClockZone Named(const char* name) {
  const std::optional<ClockZone> zone = ClockZone::Named(name);
  EXPECT_TRUE(zone) << name;
  return zone.value_or(ClockZone());
}

TEST(PlaceForm, ACityFillsTheCoordinatesAndHemispheres) {
  ElectionForm form = FormAt(2027, 7, 1, "12", 0, true);
  // The zone field starts with a value neither city gives, so the check below can tell it was left
  // untouched.
  form.time_zone = "3";
  // Decimal degrees become whole degrees and rounded minutes. 0.33207*60 = 19.92 gives "20" and
  // 0.60621*60 = 36.37 gives "36". For Sydney, 0.20732*60 = 12.44 gives "12" and 0.86785*60 =
  // 52.07 gives "52".
  SetPlaceFields(City("Seattle", 47.60621, -122.33207, "America/Los_Angeles"), form);
  EXPECT_EQ(form.long_deg, "122");
  EXPECT_EQ(form.long_min, "20");
  EXPECT_TRUE(form.is_west);
  EXPECT_EQ(form.lat_deg, "47");
  EXPECT_EQ(form.lat_min, "36");
  EXPECT_FALSE(form.is_south);
  EXPECT_EQ(form.time_zone, "3") << "the zone field is the zone's business";

  // Filling the same form again overwrites every place field, and both hemisphere flags turn over.
  SetPlaceFields(City("Sydney", -33.86785, 151.20732, "Australia/Sydney"), form);
  EXPECT_EQ(form.long_deg, "151");
  EXPECT_EQ(form.long_min, "12");
  EXPECT_FALSE(form.is_west);
  EXPECT_EQ(form.lat_deg, "33");
  EXPECT_EQ(form.lat_min, "52");
  EXPECT_TRUE(form.is_south);
}

// The expected texts count hours west of Greenwich as positive and write fractions as decimals. So
// the east offsets of Kolkata and Kathmandu become -5.5 and -5.75.
TEST(PlaceForm, TheZoneFieldTakesTheOffsetOfTheDateAndTime) {
  struct Case {
    const char* zone;
    ElectionForm form;
    const char* text;
  };
  const Case cases[] = {
      {"America/Los_Angeles", FormAt(2027, 7, 1, "12", 0, true), "7"},
      {"America/Los_Angeles", FormAt(2027, 1, 1, "12", 0, true), "8"},
      {"Europe/Berlin", FormAt(2027, 7, 1, "9", 30, false), "-2"},
      {"Europe/Berlin", FormAt(2027, 12, 24, "9", 30, false), "-1"},
      {"Australia/Sydney", FormAt(2027, 1, 15, "6", 0, true), "-11"},
      {"Australia/Sydney", FormAt(2027, 7, 15, "6", 0, true), "-10"},
      {"Asia/Kolkata", FormAt(2027, 7, 15, "6", 0, true), "-5.5"},
      {"Asia/Kathmandu", FormAt(2027, 7, 15, "6", 0, true), "-5.75"},
      // Hours as the hour field reads them: 13..23 on the 24-hour clock, 0 as 12.
      {"America/Los_Angeles", FormAt(2027, 3, 14, "14", 0, false), "7"},
      {"America/Los_Angeles", FormAt(2027, 3, 14, "0", 30, false), "8"},
  };
  for (const Case& c : cases) {
    const std::optional<ZoneField> field = ZoneFieldAt(c.form, Named(c.zone));
    ASSERT_TRUE(field) << c.zone;
    EXPECT_EQ(field->text, c.text) << c.zone << " " << c.form.month;
    // A time that occurs once offers no readings, and its note starts with the zone name and the
    // offset text.
    EXPECT_TRUE(field->readings.empty()) << c.zone;
    EXPECT_EQ(field->note.rfind(std::string(c.zone) + ": zone " + c.text + " at this date and time", 0), 0u)
        << field->note;
  }
}

// In every case the field text and the first reading use the offset from before the change. A
// skipped 2:30 read at zone 8 is 10:30 UTC, which the clocks after the change show as 3:30, hence
// "as 3:30 AM".
TEST(PlaceForm, ASkippedOrRepeatedTimeOffersBothReadings) {
  struct Case {
    const char* zone;
    ElectionForm form;
    const char* text;
    const char* note;
    ZoneReading first;
    ZoneReading second;
  };
  const Case cases[] = {
      {"America/Los_Angeles",
       FormAt(2027, 3, 14, "2", 30, false),
       "8",
       "2:30 AM on 14 Mar 2027 does not exist in America/Los_Angeles: the clocks go forward from zone 8 to "
       "zone 7. Choose how to read it.",
       {8.0, "Zone 8: as 3:30 AM, after the change"},
       {7.0, "Zone 7: as 1:30 AM, before the change"}},
      {"America/Los_Angeles",
       FormAt(2027, 11, 7, "1", 30, false),
       "7",
       "1:30 AM on 07 Nov 2027 occurs twice in America/Los_Angeles: the clocks go back from zone 7 to zone "
       "8. "
       "Choose which one.",
       {7.0, "Zone 7: the first, before the change"},
       {8.0, "Zone 8: the second, after the change"}},
      // East of Greenwich: Berlin's clocks go forward at 2:00 on 28 March 2027.
      {"Europe/Berlin",
       FormAt(2027, 3, 28, "2", 30, false),
       "-1",
       "2:30 AM on 28 Mar 2027 does not exist in Europe/Berlin: the clocks go forward from zone -1 to zone "
       "-2. "
       "Choose how to read it.",
       {-1.0, "Zone -1: as 3:30 AM, after the change"},
       {-2.0, "Zone -2: as 1:30 AM, before the change"}},
  };
  for (const Case& c : cases) {
    const std::optional<ZoneField> field = ZoneFieldAt(c.form, Named(c.zone));
    ASSERT_TRUE(field) << c.note;
    EXPECT_EQ(field->text, c.text);
    EXPECT_EQ(field->note, c.note);
    // Exactly two readings are asserted before indexing, so a shorter list stops the case instead
    // of reading past the end.
    ASSERT_EQ(field->readings.size(), 2u) << c.note;
    EXPECT_EQ(field->readings[0].hours, c.first.hours) << c.note;
    EXPECT_EQ(field->readings[0].label, c.first.label);
    EXPECT_EQ(field->readings[1].hours, c.second.hours) << c.note;
    EXPECT_EQ(field->readings[1].label, c.second.label);
  }
}

// Each form is incomplete in one way: an empty hour, a day its month lacks, hour 24 or minute 60.
// Without a whole local time there is no offset to look up.
TEST(PlaceForm, NoZoneWhileTheDateOrTimeIsIncomplete) {
  const ClockZone seattle = Named("America/Los_Angeles");
  ElectionForm empty_hour = FormAt(2027, 7, 1, "", 0, false);
  ElectionForm no_such_day = FormAt(2027, 2, 29, "9", 0, false);
  ElectionForm hour_24 = FormAt(2027, 7, 1, "24", 0, false);
  ElectionForm minute_60 = FormAt(2027, 7, 1, "9", 60, false);
  for (const ElectionForm& form : {empty_hour, no_such_day, hour_24, minute_60}) {
    EXPECT_FALSE(ZoneFieldAt(form, seattle)) << form.month << "/" << form.day << " " << form.hour;
  }
}

}  // namespace
}  // namespace quorvane::core
