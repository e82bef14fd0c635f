/*
 * Checks that reminders are kept in a JSON file, handed out once when due, and cancelled by
 * channel. The tests schedule through one Notifications object and then build another on the same
 * path, which shows what reached the disk and not just what is in memory. Time is passed in as a
 * value, so nothing waits on the real clock.
 */
#include "engine/platform/Notifications.h"
#include "engine/util/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using engine::DateTime;
using engine::Notifications;
using engine::Reminder;

class NotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("stuntcar-reminders-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Log::setEcho(false);
        engine::Log::startCapture();
    }
    void TearDown() override {
        engine::Log::stopCapture();
        engine::Log::setEcho(true);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path file() const { return dir_ / "reminders.json"; }
    // Tests vary just the due time and the channel; the title and body are fixed because the log
    // check below expects them word for word.
    static Reminder at(DateTime when, std::string channel = "reminder_channel1") {
        return {std::move(channel), "Chest ready", "Come and open it", "chest_rare", when};
    }

    std::filesystem::path dir_;
    const DateTime noon = *DateTime::fromParts(2026, 7, 1, 12, 0, 0);
};

// Scheduled, then the app quits; at the next launch the reminder is still there and comes once due.
TEST_F(NotificationsTest, AReminderScheduledBeforeAQuitComesAfterIt) {
    {
        Notifications before(file());
        before.schedule(at(noon.addSeconds(3600)));
        before.schedule(at(noon.addSeconds(7200), "other"));
    }
    Notifications after(file());
    ASSERT_EQ(after.pending().size(), 2u);
    std::vector<std::string> toasts;
    after.setToast([&toasts](const Reminder& r) { toasts.push_back(r.title); });
    struct Step {
        double hours;
        std::size_t delivered;
        std::size_t left;
    };
    // The reminders fall due at 1 and 2 hours. At 0.5 nothing comes, at 1.5 the first does, at 1.6
    // it must not come again, and at 3.0 the second empties the list.
    for (const Step& s : {Step{0.5, 0, 2}, Step{1.5, 1, 1}, Step{1.6, 0, 1}, Step{3.0, 1, 0}}) {
        SCOPED_TRACE(s.hours);
        EXPECT_EQ(after.deliverDue(noon.addSeconds(s.hours * 3600)).size(), s.delivered);
        EXPECT_EQ(after.pending().size(), s.left);
        // A new object reads the file afresh, so a delivery that was not saved would show up here.
        EXPECT_EQ(Notifications(file()).pending().size(), s.left) << "kept on disk";
    }
    EXPECT_EQ(toasts.size(), 2u) << "no desktop service here: the in-game toast";
    EXPECT_TRUE(engine::Log::contains("Reminder on reminder_channel1: Chest ready - Come and open it"));
}

TEST_F(NotificationsTest, CancellingAChannelDropsItsRemindersOnly) {
    Notifications n(file());
    n.schedule(at(noon));
    n.schedule(at(noon, "other"));
    n.cancel("reminder_channel1");
    ASSERT_EQ(Notifications(file()).pending().size(), 1u);
    EXPECT_EQ(n.pending()[0].channel, "other");
}

TEST_F(NotificationsTest, AnUnreadableFileCountsAsNoReminders) {
    for (const char* text : {"{not json", "{\"reminders\": [{\"channel\": 3}]}", ""}) {
        SCOPED_TRACE(text);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the next line reads it.
        std::ofstream(file()) << text;
        Notifications n(file());
        EXPECT_TRUE(n.pending().empty());
        EXPECT_TRUE(n.deliverDue(noon).empty());
        n.schedule(at(noon));
        EXPECT_EQ(Notifications(file()).pending().size(), 1u) << "a good file replaces it";
        std::filesystem::remove(file());
    }
}

} // namespace
