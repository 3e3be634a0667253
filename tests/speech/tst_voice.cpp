#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>

#include "speech/hungarianvoice.h"
#include "speech/pcmplayer.h"
#include "speech/speaker.h"

namespace {

// Sends what the program writes to standard error into a file while alive.
class StderrCapture {
 public:
  StderrCapture() {
    file.open();
    std::fflush(stderr);
    saved = dup(STDERR_FILENO);
    dup2(file.handle(), STDERR_FILENO);
  }
  ~StderrCapture() { restore(); }
  QByteArray written() {
    restore();
    file.seek(0);
    return file.readAll();
  }

 private:
  void restore() {
    if (saved < 0) return;
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    saved = -1;
  }
  QTemporaryFile file;
  int saved = -1;
};

int peak(const std::vector<short>& samples) {
  int highest = 0;
  for (short sample : samples) highest = std::max(highest, std::abs(int(sample)));
  return highest;
}

// An output that takes as long as the sound lasts, in steps of 10 ms, and notes for every
// utterance its length, how much of it was played and whether it was cut short.
class TimedOutput {
 public:
  struct Played {
    std::size_t samples;
    int durationMs;
    int playedMs;
    bool cut;
  };

  speech::Speaker::Output output() {
    return [this](const std::vector<short>& sound, int sampleRate,
                  const std::function<bool()>& stopRequested,
                  const std::function<bool(int ms)>& pause) {
      const int durationMs = int(sound.size() * 1000 / std::size_t(sampleRate));
      {
        const std::lock_guard lock(mutex);
        started.push_back(sound.size());
      }
      bool cut = false;
      int playedMs = 0;
      for (; playedMs < durationMs && !cut; playedMs += 10) cut = stopRequested() || pause(10);
      const std::lock_guard lock(mutex);
      played.push_back({sound.size(), durationMs, playedMs, cut});
    };
  }
  std::size_t startedCount() {
    const std::lock_guard lock(mutex);
    return started.size();
  }
  std::vector<Played> playedSoFar() {
    const std::lock_guard lock(mutex);
    return played;
  }

 private:
  std::mutex mutex;
  std::vector<std::size_t> started;
  std::vector<Played> played;
};

// Passes the sound on to another output and counts the utterances it has finished.
class CountedOutput {
 public:
  explicit CountedOutput(speech::Speaker::Output passOn) : inner(std::move(passOn)) {}
  speech::Speaker::Output output() {
    return [this](const std::vector<short>& sound, int sampleRate,
                  const std::function<bool()>& stopRequested,
                  const std::function<bool(int ms)>& pause) {
      inner(sound, sampleRate, stopRequested, pause);
      ++count;
    };
  }
  int finished() const { return count; }

 private:
  speech::Speaker::Output inner;
  std::atomic<int> count{0};
};

// ALSA's own "file" device: it writes what it plays, as raw samples, into the file at path.
std::string fileDevice(const QString& path) {
  return QStringLiteral("file:FILE=%1,FORMAT=raw").arg(path).toStdString();
}

qint64 fileSize(const QString& path) {
  return QFile(path).size();
}

const QString longText = QStringLiteral(
    "Te az unokatestvérem vagy. Az apád a nagyszüleim fia. A kislánynak szőke haja és kék "
    "szeme van.");

}  // namespace

// The real synthesizer, offscreen and without audio: sound to memory and the phonemes of its
// Hungarian voice, and a speaker that stays silent and quick when there is no sound device.
class VoiceTest : public QObject {
  Q_OBJECT

 private slots:
  void hungarianWordsSoundAndReadAsHungarian_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("phonemes");
    QTest::addColumn<double>("shortestSeconds");
    QTest::addColumn<double>("longestSeconds");
    // Long vowels written with an accent, "cs" read as one sound and doubled when written "ccs",
    // ő and ű as long front rounded vowels: another language's rules read them otherwise.
    QTest::newRow("családom") << QStringLiteral("családom") << QStringList{"tS", "a:"} << 0.3
                              << 1.5;
    QTest::newRow("öccseitek") << QStringLiteral("öccseitek") << QStringList{"YtS:"} << 0.3 << 1.8;
    QTest::newRow("ő") << QStringLiteral("nő") << QStringList{"Y:"} << 0.1 << 1.0;
    QTest::newRow("ű") << QStringLiteral("tűz") << QStringList{"y:"} << 0.1 << 1.0;
    QTest::newRow("phrase") << QStringLiteral("Az apád a nagyszüleim fia.")
                            << QStringList{"a:d", "AJsy"} << 1.0 << 5.0;
  }

  void hungarianWordsSoundAndReadAsHungarian() {
    QFETCH(QString, text);
    QFETCH(QStringList, phonemes);
    QFETCH(double, shortestSeconds);
    QFETCH(double, longestSeconds);
    speech::HungarianVoice voice;
    QVERIFY2(voice.ready(), "libespeak-ng1 and espeak-ng-data with the Hungarian voice");
    const QString read = voice.phonemes(text);
    for (const QString& phoneme : phonemes)
      QVERIFY2(read.contains(phoneme), qPrintable(read + " lacks " + phoneme));

    const std::vector<short> sound = voice.synthesize(text, {});
    const double seconds = double(sound.size()) / voice.sampleRate();
    QVERIFY2(seconds >= shortestSeconds && seconds <= longestSeconds,
             qPrintable(QString::number(seconds)));
    QVERIFY2(peak(sound) > 1000, "the sound is not silence");
  }

  void cancelledSynthesisGivesNoSound() {
    speech::HungarianVoice voice;
    QVERIFY(voice.ready());
    int asked = 0;
    const std::vector<short> sound =
        voice.synthesize(QStringLiteral("Te az unokatestvérem vagy. Az apád a nagyszüleim fia."),
                         [&asked] { return ++asked > 1; });
    QVERIFY(sound.empty());
    QVERIFY(asked >= 2);
    // The voice is usable again after a cancelled text.
    QVERIFY(!voice.synthesize(QStringLiteral("fia"), {}).empty());
  }

  void playbackWritesEverySampleInOrder() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sound.raw"));
    std::vector<short> sound(4410);
    for (std::size_t i = 0; i < sound.size(); ++i) sound.at(i) = short(i * 7 % 3000 - 1500);
    const speech::PcmPlayer player(fileDevice(path));
    QVERIFY(player.play(
        sound, 22050, [] { return false; }, [](int) { return false; }));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QCOMPARE(bytes, QByteArray(reinterpret_cast<const char*>(sound.data()),
                               qsizetype(sound.size() * sizeof(short))));
  }

  // The player writes a fiftieth of a second at a time: below 50 samples a second that is no
  // sample at all, and the rate is refused instead of writing nothing for ever.
  void playbackRefusesARateBelowOneSampleAStep_data() {
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<bool>("played");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << false;
    QTest::newRow("49") << 49 << false;
    QTest::newRow("50") << 50 << true;
    QTest::newRow("8000") << 8000 << true;
  }

  void playbackRefusesARateBelowOneSampleAStep() {
    QFETCH(int, sampleRate);
    QFETCH(bool, played);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sound.raw"));
    const std::vector<short> sound(10, 1000);
    // A player that never gets on is stopped after many steps, so that the test ends.
    int steps = 0;
    const speech::PcmPlayer player(fileDevice(path));
    const bool opened = player.play(
        sound, sampleRate, [&steps] { return ++steps > 1000; }, [](int) { return false; });
    QCOMPARE(opened, played);
    QVERIFY2(steps <= int(sound.size()) + 1, qPrintable(QString::number(steps)));
    QCOMPARE(fileSize(path), played ? qint64(sound.size() * sizeof(short)) : 0);
  }

  void theSpeakerPlaysTheVoiceThroughTheDevice() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sound.raw"));
    const qint64 expectedBytes = [] {
      speech::HungarianVoice voice;
      return qint64(voice.synthesize(QStringLiteral("családom"), {}).size() * sizeof(short));
    }();
    QVERIFY(expectedBytes > 0);
    CountedOutput device(speech::Speaker::deviceOutput(fileDevice(path)));
    speech::Speaker speaker(device.output());
    speaker.say(QStringLiteral("családom"));
    QTRY_COMPARE_WITH_TIMEOUT(device.finished(), 1, 10000);
    // The synthesizer varies a word's length by a few samples from one time to the next.
    const qint64 written = fileSize(path);
    QVERIFY2(written > expectedBytes * 9 / 10 && written < expectedBytes * 11 / 10,
             qPrintable(QStringLiteral("%1 of %2 bytes").arg(written).arg(expectedBytes)));
  }

  void withoutASoundDeviceSpeakingIsSilent_data() {
    QTest::addColumn<QString>("device");
    QTest::newRow("no such card") << "hw:99,0";
    QTest::newRow("no such device") << "zumbo-no-such-device";
  }

  // Without a device the sound output answers at once that it could not play, and prints
  // nothing; the speaker that uses it goes on and ends. A hang here stops the test.
  void withoutASoundDeviceSpeakingIsSilent() {
    QFETCH(QString, device);
    StderrCapture capture;
    const speech::PcmPlayer player(device.toStdString());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!player.play(
        std::vector<short>(22050, 1000), 22050, [] { return false; }, [](int) { return false; }));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    {
      CountedOutput output(speech::Speaker::deviceOutput(device.toStdString()));
      speech::Speaker speaker(output.output());
      speaker.say(QStringLiteral("családom"));
      QTRY_COMPARE_WITH_TIMEOUT(output.finished(), 1, 10000);
      speaker.say(QStringLiteral("öccseitek"));
    }
    QCOMPARE(capture.written(), QByteArray());
  }

  void aNewTextCutsTheOneBefore() {
    TimedOutput output;
    speech::Speaker speaker(output.output());
    speaker.say(longText);
    QTRY_COMPARE_WITH_TIMEOUT(output.startedCount(), std::size_t(1), 3000);
    speaker.say(QStringLiteral("fia"));
    QTRY_COMPARE_WITH_TIMEOUT(output.playedSoFar().size(), std::size_t(2), 3000);
    const auto played = output.playedSoFar();
    QVERIFY(played.at(0).cut);
    QVERIFY(!played.at(1).cut);
    QVERIFY(played.at(1).samples < played.at(0).samples);
  }

  void stopAndTheEndSilenceAtOnce_data() {
    QTest::addColumn<bool>("byStop");
    QTest::newRow("stop") << true;
    QTest::newRow("end of the speaker") << false;
  }

  // The long text lasts seconds; cut at once, only its first steps are played.
  void stopAndTheEndSilenceAtOnce() {
    QFETCH(bool, byStop);
    TimedOutput output;
    {
      speech::Speaker speaker(output.output());
      speaker.say(longText);
      QTRY_COMPARE_WITH_TIMEOUT(output.startedCount(), std::size_t(1), 3000);
      if (byStop) {
        speaker.stop();
        QTRY_COMPARE_WITH_TIMEOUT(output.playedSoFar().size(), std::size_t(1), 3000);
        // Nothing is left waiting to be spoken. That no step starts has no moment to wait for, so
        // the output is watched for a bounded while.
        QTest::qWait(100);
        QCOMPARE(output.startedCount(), std::size_t(1));
      }
    }
    const auto played = output.playedSoFar();
    QCOMPARE(played.size(), std::size_t(1));
    QVERIFY(played.at(0).cut);
    QVERIFY2(played.at(0).playedMs < played.at(0).durationMs / 4,
             qPrintable(QStringLiteral("%1 of %2 ms played")
                            .arg(played.at(0).playedMs)
                            .arg(played.at(0).durationMs)));
  }
};

QTEST_MAIN(VoiceTest)
#include "tst_voice.moc"
