/*
 * Pins down how records become bytes and bytes become records: the exact encoding, what a reader
 * accepts, what survives when the input is cut or malformed, and what is logged when a write
 * fails. The reading tests write a record with bytesOf or build raw fields with tag, varint and
 * lengthDelimited, then pass the bytes to recordFrom, whose flag tells whether reading went
 * through without an error. The last tests call recordToBytes while a log capture is running and
 * look at the lines it leaves.
 */
#include "model/ByteForm.h"

#include <gtest/gtest.h>

#include <android/log.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message_lite.h>

#include <functional>
#include <string>

#include "host/android/LogCapture.h"
#include "tests/model/SampleRecords.h"
#include "tests/model/WireBytes.h"

using namespace dorva_model;
using namespace wire;

TEST(ByteForm, EmptyRecordIsZeroBytesAndZeroBytesAnEmptyRecord) {
  EXPECT_EQ(bytesOf(UserInfo()), "");
  EXPECT_EQ(bytesOf(Enemies()), "");

  UserInfo filled = sampleUserInfo();
  // A null pointer is fine when the length is 0. The read succeeds and still empties the record,
  // which was filled on purpose so that leftovers would show.
  EXPECT_TRUE(bytesToRecord(filled, nullptr, 0));
  EXPECT_EQ(filled.ByteSizeLong(), 0u);
  EXPECT_FALSE(filled.has_user());
  EXPECT_EQ(filled.officerlist_size(), 0);
}

TEST(ByteForm, FilledRecordRoundTripsWithRequiredFieldsMissing) {
  UserInfo sent = sampleUserInfo();
  ASSERT_FALSE(sent.IsInitialized());  // neither side checks required fields

  // Starts as false, so the check below proves that the reader set it.
  bool complete = false;
  UserInfo back = recordFrom<UserInfo>(bytesOf(sent), &complete);

  EXPECT_TRUE(complete);
  EXPECT_EQ(bytesOf(back), bytesOf(sent));
  EXPECT_EQ(back.user().name(), "张飞");
  EXPECT_DOUBLE_EQ(back.user().vip().expiretime(), 1356998400.5);
  ASSERT_EQ(back.friendids_size(), 3);
  EXPECT_EQ(back.friendids(1), -7);
  ASSERT_EQ(back.officerlist_size(), 2);
  EXPECT_EQ(back.officerlist(1).name(), "刘备");
  EXPECT_EQ(back.officerlist(0).skills(0), 30);
  EXPECT_EQ(back.officerlist(0).equiplist(0).enchantingskills(1), 3);
  EXPECT_FLOAT_EQ(back.officerlist(0).skillenhance().attackenhancerate(), 0.5f);
  EXPECT_EQ(back.newcomergiftstate().pickedgifttimes(), -1);
  // Never set, so still absent.
  EXPECT_FALSE(back.has_barrack());
  EXPECT_FALSE(back.officerlist(0).has_officerstar());
  EXPECT_FALSE(back.user().has_securitypassword());
}

TEST(ByteForm, FieldGivenTwice) {
  User first;
  first.set_id(1);
  first.set_name("first");
  first.mutable_userproperty()->set_gold(5);
  first.mutable_vip()->set_viplevel(2);
  User second;
  second.set_id(2);
  second.mutable_userproperty()->set_rank(3);

  // Two encodings joined end to end read as one record in which the second is merged into the
  // first.
  User user = recordFrom<User>(bytesOf(first) + bytesOf(second));
  EXPECT_EQ(user.id(), 2);            // later scalar replaces
  EXPECT_EQ(user.name(), "first");    // untouched field stays
  EXPECT_EQ(user.userproperty().gold(), 5);  // sub-record merged
  EXPECT_EQ(user.userproperty().rank(), 3);
  EXPECT_EQ(user.vip().viplevel(), 2);

  UserInfo lists = sampleUserInfo();
  UserInfo twice = recordFrom<UserInfo>(bytesOf(lists) + bytesOf(lists));
  ASSERT_EQ(twice.friendids_size(), 6);  // repeated elements appended
  // Index 3 is the first element of the second copy, since each copy brings three.
  EXPECT_EQ(twice.friendids(3), 42);
  ASSERT_EQ(twice.officerlist_size(), 4);
  EXPECT_EQ(twice.officerlist(3).id(), 501);
}

// The exact bytes the shell sees for a few telling records.
TEST(ByteForm, WireEncoding) {
  struct Case {
    const char* what;
    std::function<std::string()> bytes;
    const char* expected;
  };
  // The first byte of a field is its number times 8 plus its wire type. 10 is field 2 as a varint,
  // and -1 is widened to 64 bits, which fills ten groups of seven bits. 40 is field 8, 58 is field
  // 11, 0d is field 1 with four fixed bytes and 19 is field 3 with eight.
  const Case cases[] = {
      {"negative int32 takes ten bytes",
       [] { NewcomerGiftState s; s.set_pickedgifttimes(-1); return bytesOf(s); },
       "10 ff ff ff ff ff ff ff ff ff 01"},
      {"repeated int32 unpacked, one tag each",
       [] { Equip e; for (int v : {1, 2, 3}) e.add_enchantingskills(v); return bytesOf(e); },
       "40 01 40 02 40 03"},
      {"bool after the unused number 10",
       [] { UserInfo_Events e; e.set_isopensharegivegift(true); return bytesOf(e); },
       "58 01"},
      {"float set to 0.0 is present",
       [] { Officer_SkillEnhance s; s.set_attackenhancerate(0.0f); return bytesOf(s); },
       "0d 00 00 00 00"},
      {"double little-endian",
       [] { MainCity c; c.set_hasdefendedtime(1.0); return bytesOf(c); },
       "19 00 00 00 00 00 00 f0 3f"},
      {"two fields of one message type under their own numbers",
       [] {
         // 3a 04 opens field 7 with four bytes, 0a 02 the archer record in it with two, and 30 01
         // is the number 1 in field 6. The second map is merely touched through its mutable
         // accessor, yet that makes it present, so it is written as 42 00: field 8 with no
         // content.
         Barrack b;
         b.mutable_trainingstatemap()->mutable_archer()->set_trainingnum(1);
         b.mutable_finishedtrainingstatemap();
         return bytesOf(b);
       },
       "3a 04 0a 02 30 01 42 00"},
      {"war stronghold without its week score",
       [] { Stronghold s; s.set_id(3); s.set_winnum(1); return bytesOf(s); },
       "08 03 28 01"},
  };
  for (const Case& c : cases) EXPECT_EQ(hex(c.bytes()), c.expected) << c.what;

  // The ten-byte form has to come back as -1 as well.
  EXPECT_EQ(recordFrom<NewcomerGiftState>(bytesOf([] {
              NewcomerGiftState s;
              s.set_pickedgifttimes(-1);
              return s;
            }())).pickedgifttimes(),
            -1);
}

TEST(ByteForm, ReaderAcceptsPackedRepeatedScalars) {
  // Field 8 arrives first as a packed block with 5 and 6, then once more as a plain varint 7. Both
  // forms may be mixed, and the values are appended in the order of the bytes.
  UserInfo info = recordFrom<UserInfo>(lengthDelimited(8, varint(5) + varint(6)) + tag(8, kVarint) + varint(7));
  ASSERT_EQ(info.friendids_size(), 3);
  EXPECT_EQ(info.friendids(0), 5);
  EXPECT_EQ(info.friendids(2), 7);

  PlatformUser platform = recordFrom<PlatformUser>(lengthDelimited(3, varint(1) + varint(0)));
  ASSERT_EQ(platform.invitawardflagarray_size(), 2);
  EXPECT_TRUE(platform.invitawardflagarray(0));
  EXPECT_FALSE(platform.invitawardflagarray(1));
}

TEST(ByteForm, UnknownFieldsOfEveryWireTypeAreDropped) {
  UserInfo_Events events;
  events.set_isopensharegivegift(true);
  events.mutable_singlesday()->set_faction(2);
  const std::string known = bytesOf(events);

  struct Case {
    const char* what;
    std::string unknown;
  };
  // The last case uses a number the record does know, but with a wire type that does not fit the
  // field. It has to be skipped like an unknown field, without spoiling the real value that
  // follows.
  const Case cases[] = {
      {"varint", tag(99, kVarint) + varint(300)},
      {"unused number 10", tag(10, kVarint) + varint(1)},
      {"fixed64", tag(99, kFixed64) + std::string(8, '\x11')},
      {"length-delimited", lengthDelimited(99, "abc")},
      {"group", tag(99, kStartGroup) + tag(1, kVarint) + varint(1) + tag(99, kEndGroup)},
      {"fixed32", tag(99, kFixed32) + std::string(4, '\x22')},
      {"known number, other wire type", tag(11, kFixed32) + std::string(4, '\x01')},
  };
  for (const Case& c : cases) {
    bool complete = false;
    // The unknown field goes in front of the known ones, so a reader that skipped the wrong number
    // of bytes would lose or garble them.
    UserInfo_Events read = recordFrom<UserInfo_Events>(c.unknown + known, &complete);
    EXPECT_TRUE(complete) << c.what;
    EXPECT_EQ(hex(bytesOf(read)), hex(known)) << c.what;
  }
}

TEST(ByteForm, UnknownFieldsAreDroppedInEverySubRecord) {
  const UserInfo clean = sampleUserInfo();
  UserInfo dirty = clean;
  const std::string unknown = tag(99, kVarint) + varint(1);
  // Writing puts these raw bytes out after the known fields of the same record, so they can be
  // planted at any depth without building the stream by hand.
  dirty.mutable_unknown_fields()->append(unknown);
  dirty.mutable_user()->mutable_vip()->mutable_unknown_fields()->append(unknown);
  dirty.mutable_maincity()->mutable_lord()->mutable_unknown_fields()->append(unknown);
  dirty.mutable_officerlist(1)->mutable_equiplist(0)->mutable_unknown_fields()->append(unknown);
  dirty.mutable_officerlist(0)->mutable_skillenhance()->mutable_unknown_fields()->append(unknown);
  dirty.mutable_events()->mutable_singlesday()->mutable_unknown_fields()->append(unknown);
  dirty.mutable_registrationevents()
      ->mutable_registrationevent()
      ->mutable_awarditems(0)
      ->mutable_unknown_fields()
      ->append(unknown);
  const std::string dirtyBytes = bytesOf(dirty);
  // The planted field is three bytes, two for the tag of 99 and one for the value, so seven of
  // them add 21. The sum holds as long as no enclosing record grows enough to need a longer length
  // prefix; a larger sample may upset it.
  ASSERT_EQ(dirtyBytes.size(), bytesOf(clean).size() + 7 * unknown.size());

  EXPECT_EQ(bytesOf(recordFrom<UserInfo>(dirtyBytes)), bytesOf(clean));
}

// Reading replaces what the record held. Merging takes place between fields of one input, as in
// FieldGivenTwice, and not between the input and the old content.
TEST(ByteForm, ReadingIntoAFilledRecordClearsItFirst) {
  UserInfo info = sampleUserInfo();
  UserInfo incoming;
  incoming.add_friendids(8);

  const std::string bytes = bytesOf(incoming);
  ASSERT_TRUE(bytesToRecord(info, bytes.data(), bytes.size()));
  ASSERT_EQ(info.friendids_size(), 1);
  EXPECT_EQ(info.friendids(0), 8);
  EXPECT_EQ(info.officerlist_size(), 0);
  EXPECT_FALSE(info.has_user());
}

TEST(ByteForm, BadBytesKeepWhatWasReadBefore) {
  User head;
  head.set_id(5);
  head.set_activedays(2);
  const std::string good = bytesOf(head);

  const std::string sub = bytesOf([] {
    User_UserProperty p;
    p.set_gold(9);
    return p;
  }());
  struct Case {
    const char* what;
    std::string tail;
    bool complete;
  };
  // The first text promises six bytes and has three. The sub-record keeps its tag, its length and
  // one byte of content. Eleven ff bytes all say that another byte follows, one more than a varint
  // may have, and 7 is not a wire type.
  const Case cases[] = {
      {"string cut short", tag(4, kLengthDelimited) + varint(6) + "abc", false},
      {"sub-record cut short", lengthDelimited(6, sub).substr(0, 3), false},
      {"varint longer than ten bytes", tag(3, kVarint) + std::string(11, '\xff'), false},
      {"invalid wire type", tag(3, static_cast<Type>(7)), false},
      // An end-group tag ends the record; what follows is not read.
      {"end of group", tag(9, kEndGroup) + lengthDelimited(5, "img"), true},
  };
  for (const Case& c : cases) {
    // Set to the opposite of the expected answer, so a flag left alone by the reader fails the
    // check.
    bool complete = !c.complete;
    User user = recordFrom<User>(good + c.tail, &complete);
    EXPECT_EQ(complete, c.complete) << c.what;
    EXPECT_EQ(user.id(), 5) << c.what;
    EXPECT_EQ(user.activedays(), 2) << c.what;
    // In the end-group case an image follows the end tag, so its absence shows that reading
    // stopped there.
    EXPECT_FALSE(user.has_image()) << c.what;
  }
}

namespace {

// Every field the cut record holds equals the full record's; a list holds a
// prefix of the full list, its last element possibly cut in turn.
void expectFieldsEqualOrAbsent(const UserInfo& cut, const UserInfo& full, const std::string& at) {
// An absent field passes; a present one must equal the full record's, so a half-read value is
// caught. The do-while wrapper makes the macro behave as a single statement.
#define EQUAL_OR_ABSENT(c, f, field)                               \
  do {                                                             \
    if ((c).has_##field()) {                                       \
      EXPECT_EQ((c).field(), (f).field()) << at << " " #field;     \
    }                                                              \
  } while (0)
  EQUAL_OR_ABSENT(cut, full, addedfightingcount);
  EQUAL_OR_ABSENT(cut, full, hasloginaward);
  EQUAL_OR_ABSENT(cut, full, incomeaddscale);
  EQUAL_OR_ABSENT(cut, full, secretkey);
  if (cut.has_user()) {
    const User& c = cut.user();
    const User& f = full.user();
    EQUAL_OR_ABSENT(c, f, id);
    EQUAL_OR_ABSENT(c, f, name);
    EQUAL_OR_ABSENT(c, f, image);
    EQUAL_OR_ABSENT(c, f, hassecuritypassword);
    if (c.has_userproperty()) {
      EQUAL_OR_ABSENT(c.userproperty(), f.userproperty(), gold);
      EQUAL_OR_ABSENT(c.userproperty(), f.userproperty(), rank);
    }
    if (c.has_vip()) {
      EQUAL_OR_ABSENT(c.vip(), f.vip(), isvip);
      EQUAL_OR_ABSENT(c.vip(), f.vip(), expiretime);
      EQUAL_OR_ABSENT(c.vip(), f.vip(), viplevel);
    }
  }
  // An ASSERT here leaves the helper, so the loop cannot index past the end of the full list.
  ASSERT_LE(cut.officerlist_size(), full.officerlist_size()) << at;
  for (int i = 0; i < cut.officerlist_size(); ++i) {
    const Officer& c = cut.officerlist(i);
    const Officer& f = full.officerlist(i);
    EQUAL_OR_ABSENT(c, f, id);
    EQUAL_OR_ABSENT(c, f, name);
    if (c.has_skillenhance()) {
      EQUAL_OR_ABSENT(c.skillenhance(), f.skillenhance(), attackenhancerate);
    }
  }
#undef EQUAL_OR_ABSENT
  // A packed list is one field: whole or absent.
  if (cut.friendids_size() != 0) {
    EXPECT_EQ(std::vector<int32_t>(cut.friendids().begin(), cut.friendids().end()),
              std::vector<int32_t>(full.friendids().begin(), full.friendids().end()))
        << at;
  }
}

}  // namespace

TEST(ByteForm, CutFieldsAreAbsentAtEveryDepth) {
  UserInfo sent;
  sent.set_addedfightingcount(300);
  sent.set_hasloginaward(true);
  sent.set_incomeaddscale(1.25);
  sent.set_secretkey("key-\xce\xa3");
  User* user = sent.mutable_user();
  user->set_id(77);
  user->set_name("张飞");
  user->set_image("face.png");
  user->mutable_userproperty()->set_gold(123456);
  user->mutable_userproperty()->set_rank(-3);
  user->mutable_vip()->set_isvip(true);
  user->mutable_vip()->set_expiretime(1356998400.5);
  user->mutable_vip()->set_viplevel(9);
  user->set_hassecuritypassword(true);
  for (int i = 0; i < 2; ++i) {
    Officer* officer = sent.add_officerlist();
    officer->set_id(500 + i);
    officer->set_name(i == 0 ? "刘备" : "关羽");
    officer->mutable_skillenhance()->set_attackenhancerate(0.5f + float(i));
  }
  // The friends as one packed list, as other writers send it.
  const std::string bytes = bytesOf(sent) + lengthDelimited(8, varint(3) + varint(300) + varint(uint64_t(-7)));
  // The list stands last in the input and takes 15 bytes: a tag, a length, one byte for 3, two for
  // 300 and ten for -7.
  bool complete = false;
  const UserInfo full = recordFrom<UserInfo>(bytes, &complete);
  ASSERT_TRUE(complete);
  ASSERT_EQ(full.friendids_size(), 3);

  int cutsInsideAField = 0;
  // Tries every proper prefix, starting with the empty one, which reads as a complete and empty
  // record.
  for (size_t n = 0; n < bytes.size(); ++n) {
    const std::string at = "cut at " + std::to_string(n);
    const UserInfo cut = recordFrom<UserInfo>(bytes.substr(0, n), &complete);
    // A cut that falls exactly between two top-level fields is no error, so not each prefix counts
    // here.
    if (!complete) ++cutsInsideAField;
    expectFieldsEqualOrAbsent(cut, full, at);
    // Fields that were whole are kept: the cut record reads the same again.
    EXPECT_EQ(bytesOf(recordFrom<UserInfo>(bytesOf(cut))), bytesOf(cut)) << at;
  }
  // Keeps the test from passing emptily: if the flag stayed true on cut input, the count would be
  // too low.
  EXPECT_GT(cutsInsideAField, int(bytes.size()) / 2);

  // A cut inside the last field keeps every field before it.
  const UserInfo nearlyAll = recordFrom<UserInfo>(bytes.substr(0, bytes.size() - 1));
  // The missing byte belongs to the last number of the packed list, and the two numbers before it
  // go with it.
  EXPECT_EQ(nearlyAll.friendids_size(), 0);
  EXPECT_EQ(nearlyAll.officerlist(1).skillenhance().attackenhancerate(), 1.5f);
  EXPECT_EQ(nearlyAll.user().vip().expiretime(), 1356998400.5);
}

TEST(ByteForm, FieldThatFailsIsAbsentAndTheFieldsBeforeItStay) {
  User head;
  head.set_id(5);
  const std::string good = bytesOf(head);
  User_Vip vip;
  vip.set_viplevel(4);
  struct Case {
    const char* what;
    std::string tail;
  };
  // Each tail breaks off inside a field that the head did not set. In the nested case the length
  // promises nine bytes after the level, a tag and eight bytes of double, but two of the eight are
  // there.
  const Case cases[] = {
      {"varint cut", tag(2, kVarint) + "\x81"},
      {"bool cut", tag(7, kVarint)},
      {"text running past the end", tag(4, kLengthDelimited) + varint(6) + "abc"},
      {"double cut in a sub-record",
       tag(11, kLengthDelimited) + varint(bytesOf(vip).size() + 9) + bytesOf(vip) + tag(5, kFixed64) + "\x01\x02"},
      {"varint longer than ten bytes", tag(3, kVarint) + std::string(11, '\xff')},
  };
  for (const Case& c : cases) {
    bool complete = true;
    User user = recordFrom<User>(good + c.tail, &complete);
    EXPECT_FALSE(complete) << c.what;
    EXPECT_EQ(user.id(), 5) << c.what;
    EXPECT_FALSE(user.has_activedays()) << c.what;
    EXPECT_FALSE(user.has_hassecuritypassword()) << c.what;
    EXPECT_FALSE(user.has_name()) << c.what;
    EXPECT_FALSE(user.has_country()) << c.what;
    // The sub-record may be present or absent after the failure; if present, it must hold the
    // level read before the cut and no expiry time.
    if (user.has_vip()) {
      EXPECT_EQ(user.vip().viplevel(), 4) << c.what;
      EXPECT_FALSE(user.vip().has_expiretime()) << c.what;
    }
  }
}

TEST(ByteForm, StreamLimits) {
  // One valid field comes first in each input, to show that what precedes the limit is kept.
  const std::string head = tag(2, kVarint) + varint(1);
  auto nestedGroups = [&](int depth) {
    std::string bytes = head;
    for (int i = 0; i < depth; ++i) bytes += tag(99, kStartGroup);
    for (int i = 0; i < depth; ++i) bytes += tag(99, kEndGroup);
    return bytes;
  };
  // The head and one unknown string, `total` bytes in all (the string's length takes four bytes).
  auto ofTotalSize = [&](size_t total) {
    std::string fieldTag = tag(99, kLengthDelimited);
    // What is left for the text after the head, the tag and the length. A four-byte varint covers
    // lengths from 2097152 up to 268435455, so the 4 holds for totals around 64 MiB but not for
    // small ones.
    size_t payload = total - head.size() - fieldTag.size() - 4;
    return head + fieldTag + varint(payload) + std::string(payload, 'x');
  };
  struct Case {
    const char* what;
    std::string bytes;
    bool complete;
  };
  const Case cases[] = {
      {"nesting 64 deep", nestedGroups(64), true},
      {"nesting 65 deep", nestedGroups(65), false},
      {"64 MiB in all", ofTotalSize(64u << 20), true},
      {"one byte over 64 MiB", ofTotalSize((64u << 20) + 1), false},
  };
  for (const Case& c : cases) {
    bool complete = !c.complete;
    User user = recordFrom<User>(c.bytes, &complete);
    EXPECT_EQ(complete, c.complete) << c.what;
    EXPECT_EQ(user.activedays(), 1) << c.what;
    // The skipped data must not be kept either, whether the read succeeded or stopped at the
    // limit.
    EXPECT_TRUE(user.unknown_fields().empty()) << c.what;
  }

  // A known text that runs past the limit is absent, not cut to it.
  const std::string imageTag = tag(5, kLengthDelimited);
  // Chosen so that the whole input is 64 MiB plus one byte, the same total as in the last case
  // above but in a field the record knows.
  const size_t payload = (64u << 20) + 1 - head.size() - imageTag.size() - 4;
  const std::string image = head + imageTag + varint(payload) + std::string(payload, 'x');
  bool complete = true;
  User user = recordFrom<User>(image, &complete);
  EXPECT_FALSE(complete);
  EXPECT_EQ(user.activedays(), 1);
  EXPECT_FALSE(user.has_image());
}

TEST(ByteForm, TwinTypesShareTheirBytes) {
  WarTheatre war;
  Stronghold* hold = war.add_strongholdlist();
  hold->set_id(2);
  hold->set_officerid(501);
  war.add_officerlist()->set_id(501);
  // Bytes written as one type are read as the other. Since unknown fields are dropped, the equal
  // bytes below show that each field of the sample has a counterpart with the same number and wire
  // type.
  ArenaTheatre arena = recordFrom<ArenaTheatre>(bytesOf(war));
  EXPECT_EQ(bytesOf(arena), bytesOf(war));
  EXPECT_EQ(arena.strongholdlist(0).officerid(), 501);

  Registration_Event_AwardItems registration;
  registration.set_num(3);
  registration.set_exp("10");
  Email_Activate_Event_AwardItems email;
  email.set_num(3);
  email.set_exp("10");
  EXPECT_EQ(bytesOf(registration), bytesOf(email));
}

namespace {

// A record whose size says two bytes while it writes twenty: the output
// stream runs out of room and reports the error.
class OversizedRecord : public google::protobuf::MessageLite {
 public:
  std::string GetTypeName() const override { return "test.Oversized"; }
  MessageLite* New(google::protobuf::Arena*) const override { return nullptr; }
  void Clear() override {}
  bool IsInitialized() const override { return true; }
  void CheckTypeAndMergeFrom(const MessageLite&) override {}
  // Both sizes must give the same small number, so that the buffer is measured for two bytes
  // whichever of them the writer asks.
  size_t ByteSizeLong() const override { return 2; }
  int GetCachedSize() const override { return 2; }
  uint8_t* _InternalSerialize(uint8_t* ptr, google::protobuf::io::EpsCopyOutputStream* stream) const override {
    // Ten pairs of a tag and a value make the twenty bytes. EnsureSpace comes before each pair
    // because the stream may hand back another place to write to, and it is also where the lack of
    // room is noticed.
    for (int i = 0; i < 10; ++i) {
      ptr = stream->EnsureSpace(ptr);
      *ptr++ = 0x08;
      *ptr++ = static_cast<uint8_t>(i);
    }
    return ptr;
  }
};

std::vector<android_host::LogLine> linesOfAFailedWrite(WriteErrorLog errorLog) {
  // Capturing wraps the write alone, so the lines returned come from this call.
  android_host::startLogCapture();
  const std::vector<uint8_t> bytes = recordToBytes(OversizedRecord(), "officer", errorLog);
  android_host::stopLogCapture();
  // A failed write still returns a buffer of the size the record gave; the caller learns of the
  // failure from the log.
  EXPECT_EQ(bytes.size(), 2u);  // handed over all the same
  return android_host::capturedLogLines();
}

}  // namespace

TEST(ByteForm, AFailedWriteIsLoggedInEitherForm) {
  const std::vector<android_host::LogLine> plain = linesOfAFailedWrite(WriteErrorLog::plain);
  // Asserted rather than expected, because the lines below index the first entry.
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0].priority, ANDROID_LOG_ERROR);
  EXPECT_EQ(plain[0].tag, "officer");
  EXPECT_EQ(plain[0].text, "CodedOutputStream_ERROR");

  // The size the record gave and the bytes the two-byte stream took.
  const std::vector<android_host::LogLine> counted = linesOfAFailedWrite(WriteErrorLog::withCounts);
  ASSERT_EQ(counted.size(), 1u);
  EXPECT_EQ(counted[0].tag, "officer");
  EXPECT_EQ(counted[0].text, "CodedOutputStream_ERROR====2=2==");
}

TEST(ByteForm, ASoundWriteLogsNothing) {
  android_host::startLogCapture();
  // The form with counts is used so that a line written without an error would be caught, too.
  recordToBytes(sampleUserInfo(), "userinfo", WriteErrorLog::withCounts);
  android_host::stopLogCapture();
  EXPECT_TRUE(android_host::capturedLogLines().empty());
}
