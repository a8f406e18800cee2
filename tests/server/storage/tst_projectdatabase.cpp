// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/filebytes.h"
#include "server/common/serverprocess.h"

#include "common/constants.h"
#include "net/protocol.h"
#include "net/serveranswer.h"
#include "server/intake/uploadservice.h"
#include "server/results/resultsaggregates.h"
#include "server/storage/memberstore.h"
#include "server/storage/projectdatabase.h"
#include "server/storage/projectschema.h"
#include "server/storage/sessionstore.h"
#include "server/storage/sqlconnection.h"
#include "storage/clientstorage.h"

#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <future>
#include <memory>
#include <utility>

namespace {

// Whether the process is stopped. A stop signal is sent at once but taken
// only when the process next runs, which on a busy machine can be later.
bool isStopped(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) state ...": the state follows the name's closing parenthesis.
    const QByteArray fields = stat.readAll();
    const qsizetype nameEnd = fields.lastIndexOf(')');
    return nameEnd >= 0 && fields.size() > nameEnd + 2 && fields.at(nameEnd + 2) == 'T';
}

ClientStorage newcomer()
{
    ClientStorage storage = ::newcomer(0, 5, {{6, 5, 2}}); // two 1 euro coins
    storage.InvitationList = {InvitedPerson{"Jo", "jo@example.org", 0, false}};
    return storage;
}

// What the client takes over from its first answer.
void takeMembership(ClientStorage& storage, const UploadReceipt& receipt)
{
    storage.Membernumber = receipt.memberNumber;
    storage.MemberSince = receipt.memberSince;
}

QByteArray bodyOf(const ClientStorage& storage)
{
    return uploadMessage(storage).mid(FRAME_HEADER_SIZE);
}

// Stored as the server stores it: the upload queue's one transaction, here for one upload.
bool stored(ProjectDatabase& database, const ClientStorage& upload, const QDateTime& receivedAt, UploadReceipt& receipt)
{
    const ProjectDatabase::Outcome outcome = database.storeUploads({&upload}, receivedAt).front();
    receipt = outcome.receipt;
    return outcome.stored;
}

// Every cell as the publication counts it, "month country side value: coins purses members", in key order.
QStringList countedCells(ProjectDatabase& database)
{
    SqlConnection sql(database.database().connectionName(), database.dialect());
    QStringList cells;
    for (const auto& [cell, totals] : ResultsAggregates(sql).countedCells(0, 999912)) {
        const auto& [month, memberCountry, side, value] = cell;
        cells << QStringLiteral("%1 %2 %3 %4: %5 %6 %7")
                     .arg(month)
                     .arg(memberCountry)
                     .arg(side)
                     .arg(value)
                     .arg(totals.coins)
                     .arg(totals.purses)
                     .arg(totals.members);
    }
    return cells;
}

qint64 countedCoins(ProjectDatabase& database)
{
    qint64 coins = 0;
    for (const QString& cell : countedCells(database))
        coins += cell.section(QLatin1Char(' '), 4, 4).toLongLong();
    return coins;
}

// The upload as the queue handles its body: read, refused when it is no client state, else stored and answered.
UploadService::Reply handled(UploadService& service, const ClientStorage& upload)
{
    ClientStorage read;
    if (!UploadService::decode(bodyOf(upload), read)) {
        UploadService::Reply refused;
        refused.refusal = TCP_CLIENT_HAS_BAD_DATA_FORMAT;
        return refused;
    }
    return service.storeAndAnswer({&read}).front();
}

Session countedAt(const QString& time, int coinIndex, unsigned count)
{
    Session session;
    session.entryDateTime = QDateTime::fromString(time, Qt::ISODate);
    session.insertCoins(coinIndex, 0, count);
    return session;
}

// Runs `zuv-server --import` into `into`: its exit status, and in `said` what it wrote on stderr.
int import(const QString& from, const QString& into, QString& said)
{
    QProcess run;
    run.start(QStringLiteral(ZUV_SERVER_BINARY),
              {QStringLiteral("--import"), from, QStringLiteral("--database"), into});
    run.waitForFinished(60000);
    said = QString::fromLocal8Bit(run.readAllStandardError());
    return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
}

} // namespace

Q_DECLARE_METATYPE(CoinPile)

// The database and the answer building in-process, where failures can be arranged.
class TestProjectDatabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void failedUploadLeavesNoTrace();
    void writesFailByTheNextRead();
    void totalsFollowWhatWasStored();
    void publishedNumbersEqualAFreshCount();
    void newcomerSentAgain_data();
    void newcomerSentAgain();
    void uploadsThatStoreNothing_data();
    void uploadsThatStoreNothing();
    void frontEndsStoreSideBySide();
    void writersWaitForTheirLocks();
    void unusableDatabasesAreRefused();
    void importTakesAProjectOverToPostgreSQL();
    void importRefusesWhatItCannotTake();
    void databaseRestarts();
    void stoppedFrontEnd();
    void storingConnectionsSideBySide();

private:
    std::unique_ptr<QTemporaryDir> folder;
    QString location;
};

void TestProjectDatabase::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    QString whyNot;
    location = freshDatabase(folder->path(), QStringLiteral("project"), whyNot);
    if (location.isEmpty())
        QSKIP(qPrintable(whyNot));
}

void TestProjectDatabase::failedUploadLeavesNoTrace()
{
    ProjectDatabase database;
    QVERIFY(database.open(location));
    UploadService service(database);
    QSqlQuery arrange(database.database());
    // A participant before, with no friends to invite.
    ClientStorage first = newcomer();
    first.InvitationList.clear();
    QCOMPARE(handled(service, first).refusal, 0u);
    QCOMPARE(keptTotals(database.database()), QStringLiteral("1 1 200"));
    const auto rowCounts = [&database] {
        return rowsOf(database.database(), "SELECT (SELECT COUNT(*) FROM members), (SELECT COUNT(*) FROM sessions),"
                                           " (SELECT COUNT(*) FROM invitations)");
    };
    const QString before = rowCounts();

    // The disk fills up just as the event totals are written, the upload's
    // last rows, after the member, the session and its coins; SQLite then
    // undoes the whole transaction.
    QVERIFY2(arrange.exec(database.dialect().kind() == SqlDialect::Kind::SQLite
                              ? "CREATE TRIGGER disk_full BEFORE INSERT ON event_totals"
                                " BEGIN SELECT RAISE(ROLLBACK, 'disk_full'); END"
                              : "ALTER TABLE event_totals ADD COLUMN disk_full INTEGER,"
                                " ADD CONSTRAINT disk_full CHECK (disk_full IS NOT NULL) NOT VALID"),
             qPrintable(arrange.lastError().text()));

    ClientStorage counted = newcomer();
    counted.TotalEvents = {{1, 2}};
    counted.InvitationList.clear();
    const UploadService::Reply refused = handled(service, counted);
    QCOMPARE(refused.refusal, unsigned(TCP_SERVER_IS_ILL));
    QVERIFY2(database.lastError().contains(QLatin1String("disk_full")), qPrintable(database.lastError()));
    QCOMPARE(rowCounts(), before);
    QCOMPARE(keptTotals(database.database()), QStringLiteral("1 1 200"));

    // Stored in one transaction with another participant's, it is refused
    // alone: the other is stored as if it had come by itself.
    const ClientStorage failing = counted;
    ClientStorage other = first;
    other.Sessions = {countedAt(QStringLiteral("2024-03-02T10:00:00"), 6, 2)};
    const std::vector<UploadService::Reply> together = service.storeAndAnswer({&other, &failing});
    QCOMPARE(together[0].refusal, 0u);
    QCOMPARE(together[0].answer.memberNumber, 2u); // the failed attempt used up no number
    QCOMPARE(together[1].refusal, unsigned(TCP_SERVER_IS_ILL));
    QVERIFY2(database.lastError().contains(QLatin1String("disk_full")), qPrintable(database.lastError()));
    QCOMPARE(keptTotals(database.database()), QStringLiteral("2 2 400"));
    QCOMPARE(countedCoins(database), 4);
}

void TestProjectDatabase::writesFailByTheNextRead()
{
    ProjectDatabase database;
    QVERIFY(database.open(location));
    const QString bump = QStringLiteral("UPDATE server_state SET value = value + ? WHERE name = 'probe'");
    const QString readBack = QStringLiteral("SELECT value FROM server_state WHERE name = 'probe'");
    // Writes are done in order before a read, whichever way it reads.
    QVERIFY2(database.write([&](SqlConnection& sql) {
        sql.write(QStringLiteral("INSERT INTO server_state (name, value) VALUES ('probe', ?)"), {sqlNumber(1)});
        sql.write(bump, {sqlNumber(1)});
        QCOMPARE(sql.value(readBack).toLongLong(), 2);
        sql.write(bump, {sqlNumber(10)});
        QSqlQuery& query = sql.run(readBack);
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toLongLong(), 12);
        query.finish();
    }),
             qPrintable(database.lastError()));

    // A write that fails fails its transaction by the next read at the
    // latest, with its own statement named, and undoes the writes around it.
    QString read;
    const bool done = database.write([&](SqlConnection& sql) {
        sql.write(bump, {sqlNumber(100)});
        sql.write(QStringLiteral("INSERT INTO server_state (name, value) VALUES ('probe', 0)"));
        sql.write(bump, {sqlNumber(1000)});
        read = sql.value(readBack).toString();
    });
    QVERIFY(!done);
    QVERIFY(read.isEmpty());
    QVERIFY2(database.lastError().contains(QLatin1String("INSERT INTO server_state")),
             qPrintable(database.lastError()));
    QCOMPARE(rowsOf(database.database(), readBack), QStringLiteral("12"));
}

void TestProjectDatabase::totalsFollowWhatWasStored()
{
    const QDateTime received = QDateTime::fromString(QStringLiteral("2024-03-01T12:00:00"), Qt::ISODate);
    UploadReceipt receipt;
    ClientStorage anna;
    QStringList pileRows; // of the first schema
    qint64 storedCoins = 0;
    {
        ProjectDatabase database;
        QVERIFY(database.open(location));
        const QSqlDatabase db = database.database();
        QCOMPARE(keptTotals(db), QStringLiteral("0 0 0"));
        // Stores the upload: the totals it was answered with, which are the
        // kept ones and those of a fresh count.
        const auto store = [&](const ClientStorage& upload) {
            if (!stored(database, upload, received, receipt))
                return database.lastError();
            const QString answered = QString::asprintf("%lld %lld %lld", receipt.totals.members, receipt.totals.purses,
                                                       receipt.totals.sumCents);
            return keptTotals(db) == answered && countedTotals(db) == answered ? answered : QStringLiteral("differ");
        };

        // A new member with a counted purse and one emptied before uploading.
        anna.setDefaultValues();
        Session emptied = countedAt(QStringLiteral("2024-02-02T10:00:00"), 7, 1);
        emptied.emptyPurse();
        anna.Sessions = {countedAt(QStringLiteral("2024-02-01T10:00:00"), 7, 3), emptied}; // 3 x 2 euro
        QCOMPARE(store(anna), QStringLiteral("1 1 600"));
        QCOMPARE(receipt.sessionsAdded, 2);
        takeMembership(anna, receipt);

        ClientStorage ben;
        ben.setDefaultValues();
        ben.Sessions = {countedAt(QStringLiteral("2024-02-01T10:00:00"), 0, 5)}; // Anna's time, but Ben's
        QCOMPARE(store(ben), QStringLiteral("2 2 605"));

        // Anna again with one session more: only that one counts.
        anna.Sessions.append(countedAt(QStringLiteral("2024-02-03T10:00:00"), 2, 4)); // 4 x 5 cent
        QCOMPARE(store(anna), QStringLiteral("2 3 625"));
        QCOMPARE(receipt.sessionsAdded, 1);
        // The same upload sent twice adds nothing.
        QCOMPARE(store(anna), QStringLiteral("2 3 625"));
        QCOMPARE(receipt.sessionsAdded + receipt.sessionsReplaced, 0);

        // Anna counted on in her last session and into the one she had
        // emptied, and sends them again: their newest form counts, once.
        anna.Sessions[1].insertCoins(0, 0, 5);
        anna.Sessions[1].observation.append(UserEvent{30, 3});
        anna.Sessions[2].insertCoins(7, 1, 1);
        anna.Sessions[2].observation.append(UserEvent{40, 3});
        QCOMPARE(store(anna), QStringLiteral("2 4 830"));
        QCOMPARE(receipt.sessionsAdded, 0);
        QCOMPARE(receipt.sessionsReplaced, 2);
        // A state saved before that (fewer events) changes nothing.
        anna.Sessions[2].observation.removeLast();
        QCOMPARE(store(anna), QStringLiteral("2 4 830"));

        // Made a database of the first schema: no running totals (it counted
        // them for every answer), no member counter, nothing kept to compare
        // sessions by, nothing published, a row for each coin pile and usage event.
        QSqlQuery downgrade(db);
        QVERIFY(downgrade.exec(QStringLiteral("SELECT session_id, purse FROM sessions")));
        while (downgrade.next()) {
            const QList<CoinPile> purse = SessionStore::purseOf(downgrade.value(1).toByteArray());
            for (qsizetype i = 0; i < purse.size(); ++i) {
                pileRows << QStringLiteral("(%1, %2, %3, %4, %5)")
                                .arg(downgrade.value(0).toLongLong())
                                .arg(i)
                                .arg(purse[i].coinIndex + 1)
                                .arg(purse[i].countryIndex + 1)
                                .arg(purse[i].count);
                storedCoins += purse[i].count;
            }
        }
        const QString statements =
            QStringLiteral(
                "DROP TABLE result_cell_members; DROP TABLE publication_changes; DROP TABLE "
                "cell_changes;"
                " DROP TABLE published_cells; DROP TABLE published_documents; DROP TABLE published_models;"
                " DROP TABLE published_guesses; ALTER TABLE sessions DROP COLUMN month;"
                " ALTER TABLE sessions DROP COLUMN member_country; UPDATE members SET country = 5;"
                " DROP INDEX members_by_newcomer_key; ALTER TABLE members DROP COLUMN newcomer_key;"
                " ALTER TABLE sessions DROP COLUMN pile_count; ALTER TABLE sessions DROP COLUMN event_count;"
                " ALTER TABLE sessions DROP COLUMN content_digest; ALTER TABLE sessions DROP COLUMN usage_events;"
                " ALTER TABLE sessions DROP COLUMN purse; CREATE TABLE coin_piles (session_id BIGINT, position INTEGER,"
                " coin_value INTEGER, coin_country INTEGER, count BIGINT);"
                " DELETE FROM server_state WHERE name <> 'last_upload_country';"
                " CREATE TABLE usage_events (session_id BIGINT, position INTEGER,"
                " time_hundredths INTEGER, event_id INTEGER);"
                " INSERT INTO usage_events SELECT session_id, 0, 30, 3 FROM sessions"
                " WHERE entry_datetime LIKE '2024-02-02%' AND member_number = 1;"
                " INSERT INTO coin_piles VALUES ") +
            pileRows.join(QLatin1Char(','));
        for (const QString& statement : statements.split(QLatin1Char(';'), Qt::SkipEmptyParts) +
                                            QStringList{database.dialect().setSchemaVersion(1)})
            QVERIFY2(downgrade.exec(statement), qPrintable(statement + downgrade.lastError().text()));
    }

    ProjectDatabase database;
    QVERIFY2(database.open(location), qPrintable(database.lastError()));
    const QSqlDatabase db = database.database();
    QCOMPARE(database.schemaVersion(), ProjectSchema::VERSION);
    QCOMPARE(keptTotals(db), QStringLiteral("2 4 830"));
    QCOMPARE(countedCoins(database), storedCoins);
    QCOMPARE(storedPiles(db).count(QLatin1Char(';')) + 1, pileRows.size());
    for (const QString& cell : countedCells(database))
        QCOMPARE(cell.section(QLatin1Char(' '), 0, 0), QStringLiteral("202402"));

    // Anna's events came along: of her sessions, kept without digests now, the one sent in a state saved
    // before its events stays as it is; the other two are stored again.
    anna.Sessions[1].observation.clear();
    QVERIFY(stored(database, anna, received, receipt));
    QCOMPARE(receipt.sessionsReplaced, 2);

    // And they go on from there.
    ClientStorage carla;
    carla.setDefaultValues();
    carla.Sessions = {countedAt(QStringLiteral("2024-02-07T10:00:00"), 6, 2)}; // 2 x 1 euro
    QVERIFY(stored(database, carla, received, receipt));
    QCOMPARE(receipt.memberNumber, 3u);
    QCOMPARE(keptTotals(db), QStringLiteral("3 5 1030"));
    QCOMPARE(countedTotals(db), keptTotals(db));
}

void TestProjectDatabase::publishedNumbersEqualAFreshCount()
{
    ProjectDatabase database;
    QVERIFY(database.open(location));
    const QDateTime received = QDateTime::currentDateTime();
    // Anna in Germany counts twice in one month, Ben in France once. Piles of
    // nothing, or of no national side, count nowhere.
    ClientStorage anna;
    anna.setDefaultValues();
    anna.Country = 5;
    Session first = countedAt(QStringLiteral("2024-03-01T10:00:00"), 0, 4);
    first.insertCoins(7, 7, 1);
    first.insertCoins(3, 20, 6);
    first.insertCoins(2, 4, 0);
    anna.Sessions = {first, countedAt(QStringLiteral("2024-03-05T10:00:00"), 0, 2)};
    ClientStorage ben = anna;
    ben.Country = 4;
    ben.Sessions = {countedAt(QStringLiteral("2024-04-01T10:00:00"), 0, 3)};
    UploadReceipt receipt;
    QVERIFY(stored(database, anna, received, receipt));
    takeMembership(anna, receipt);
    QVERIFY(stored(database, ben, received, receipt));
    takeMembership(ben, receipt);

    // Every cell, and every member's sessions in it.
    const auto published = [&database] {
        return countedCells(database) +
               rowsOf(database.database(), QStringLiteral("SELECT * FROM result_cell_members ORDER BY 1, 2, 3"))
                   .split(QLatin1Char(';'));
    };
    SqlConnection sql(database.database().connectionName(), database.dialect());
    ResultsAggregates aggregates(sql);
    QCOMPARE(countedCoins(database), 10);
    QCOMPARE(countedCells(database),
             QStringList({QStringLiteral("202403 5 1 1: 6 2 1"), QStringLiteral("202403 5 8 8: 1 1 1"),
                          QStringLiteral("202404 4 1 1: 3 1 1")})); // 1 cent in each month, 2 euro
    const QStringList kept = published();
    aggregates.rebuild();
    QCOMPARE(published(), kept);

    // Anna, moved to France, sends her first session again without its
    // 2 euro coin: it leaves, her 1 cent coins move to France, and she stays
    // in Germany's cells with her second session.
    anna.Country = 4;
    anna.Sessions = {countedAt(QStringLiteral("2024-03-01T10:00:00"), 0, 5)};
    QVERIFY(stored(database, anna, received, receipt));
    QCOMPARE(receipt.sessionsReplaced, 1);
    const QStringList after = published();
    QVERIFY(after != kept);
    QCOMPARE(countedCells(database).size(), 3); // 1 cent of Anna in Germany and France, of Ben
    aggregates.rebuild();
    QCOMPARE(published(), after);

    // Ben sends his only session again with nothing in it: the April cells
    // he alone held go.
    Session emptied;
    emptied.entryDateTime = ben.Sessions.first().entryDateTime;
    ben.Sessions = {emptied};
    QVERIFY(stored(database, ben, received, receipt));
    const QStringList withoutBen = published();
    QVERIFY(withoutBen.size() < after.size());
    aggregates.rebuild();
    QCOMPARE(published(), withoutBen);
}

void TestProjectDatabase::newcomerSentAgain_data()
{
    QTest::addColumn<QString>("since");
    QTest::addColumn<bool>("sameMember");
    QTest::newRow("counted on, started again") << QStringLiteral("counted on") << true;
    QTest::newRow("counted on without usage observation") << QStringLiteral("more coins") << true;
    QTest::newRow("postal code corrected") << QStringLiteral("other settings") << true;
    QTest::newRow("another person, the same start") << QStringLiteral("other events") << false;
    QTest::newRow("a stranger with the first start and settings") << QStringLiteral("no events") << false;
    QTest::newRow("a session left out") << QStringLiteral("one session less") << false;
}

// A newcomer's upload was stored but its answer lost, and the program uploads
// again as a newcomer: the member of the first time, answered as the first
// time, nothing stored twice. Another person's upload stays another member.
void TestProjectDatabase::newcomerSentAgain()
{
    QFETCH(QString, since);
    QFETCH(bool, sameMember);
    ProjectDatabase database;
    QVERIFY(database.open(location));
    UploadService service(database);
    QVERIFY(database.setAnalysisNumbers(AnalysisNumbers{5, 6, 7}));
    // Somebody else uploaded before, from Austria.
    ClientStorage before = newcomer();
    before.Country = 1;
    before.Sessions = {countedAt(QStringLiteral("2024-01-05T08:00:00"), 2, 1)};
    QCOMPARE(handled(service, before).refusal, 0u);
    ClientStorage first = newcomer();
    first.Country = 3;
    first.PostalCode = QStringLiteral("53111");
    first.Sessions.first().observation = {UserEvent{0, 0}, UserEvent{0, 1}, UserEvent{1250, 2049}};
    first.Sessions.append(countedAt(QStringLiteral("2024-06-01T10:00:00.125"), 3, 2));
    const QDateTime joinedAt = QDateTime::currentDateTime();
    const ServerAnswer joined = handled(service, first).answer;
    QCOMPARE(joined.lastUploadCountry, before.Country); // the upload before
    QCOMPARE(joined.numMembers, 2u);
    QCOMPARE(joined.lastAnalysisPage, 5u);
    QCOMPARE(joined.lastTxtMessage, 6u);
    QCOMPARE(joined.lastPicture, 7u);
    // The membership time is drawn from the hour before: one in a million lands in the upload's milliseconds.
    QVERIFY(joined.memberSince < joinedAt);
    QVERIFY(joined.memberSince > joinedAt.addMSecs(-MemberStore::MEMBERSHIP_TIME_SPREAD_MS));

    ClientStorage again = first;
    Session& run = again.Sessions.first();
    if (since == QLatin1String("counted on")) {
        run.insertCoins(0, 1, 3);
        run.observation.append(UserEvent{1900, 2050});
        again.Sessions.append(Session());
    } else if (since == QLatin1String("more coins")) {
        run.insertCoins(0, 1, 3);
    } else if (since == QLatin1String("other settings")) {
        again.PostalCode = QStringLiteral("53113");
    } else if (since == QLatin1String("other events")) {
        run.observation.last().time = 1251;
    } else if (since == QLatin1String("no events")) {
        for (Session& session : again.Sessions)
            session.observation.clear();
        run.insertCoins(7, 0, 50);
    } else if (since == QLatin1String("one session less")) {
        again.Sessions.removeLast();
    }
    const UploadService::Reply reply = handled(service, again);
    QCOMPARE(reply.refusal, 0u);
    QCOMPARE(reply.answer.flags & ServerAnswer::NewMember, int(ServerAnswer::NewMember));
    QCOMPARE(reply.answer.memberNumber == joined.memberNumber, sameMember);
    QCOMPARE(reply.answer.numMembers, sameMember ? 2u : 3u);
    if (sameMember) { // the membership date and the latest upload as the first answer had them
        QCOMPARE(std::make_pair(reply.answer.memberSince.date(), reply.answer.memberSince.time()),
                 std::make_pair(joined.memberSince.date(), joined.memberSince.time()));
        QCOMPARE(reply.answer.lastUploadCountry, joined.lastUploadCountry);
    } else {
        QCOMPARE(reply.answer.lastUploadCountry, first.Country);
    }
    QCOMPARE(keptTotals(database.database()), countedTotals(database.database()));
    QCOMPARE(rowsOf(database.database(), QStringLiteral("SELECT COUNT(*) FROM sessions")).toInt(),
             sameMember ? 3 + again.Sessions.size() - first.Sessions.size() : 3 + again.Sessions.size());
}

void TestProjectDatabase::uploadsThatStoreNothing_data()
{
    QTest::addColumn<quint32>("member");
    QTest::addColumn<CoinPile>("pile");
    QTest::addColumn<int>("fullSessions"); // with a pile in every cell of the count table
    QTest::addColumn<unsigned>("refusal");
    const unsigned badFormat = TCP_CLIENT_HAS_BAD_DATA_FORMAT;
    // A member number we never gave is answered without the OK bit.
    QTest::newRow("unknown member") << 99999u << CoinPile{0, 0, 1} << 0 << 0u;
    // Purses no one can hold or no client can write are refused.
    QTest::newRow("4,294,967,295 coins") << 0u << CoinPile{0, 0, 4294967295u} << 0 << badFormat;
    QTest::newRow("national side 15") << 0u << CoinPile{0, 15, 1} << 0 << badFormat;
    QTest::newRow("a second pile of one cell") << 0u << CoinPile{6, 4, 1} << 0 << badFormat;
    QTest::newRow("more piles than an upload holds") << 0u << CoinPile{0, 0, 1} << 274 << badFormat;
}

void TestProjectDatabase::uploadsThatStoreNothing()
{
    QFETCH(quint32, member);
    QFETCH(CoinPile, pile);
    QFETCH(int, fullSessions);
    QFETCH(unsigned, refusal);
    ProjectDatabase database;
    QVERIFY(database.open(location));
    ClientStorage upload = newcomer(); // 2 x 1 Euro of national side 4
    upload.Membernumber = member;
    upload.Sessions.first().insertCoins(pile);
    Session full = countedAt(QStringLiteral("2024-01-01T00:00:00"), 0, 1);
    full.SetPurseFromCounttableArray(PurseArray(NUM_COINS, std::vector<unsigned>(NUM_NATIONAL_SIDES, 1)));
    for (int i = 0; i < fullSessions; ++i, full.entryDateTime = full.entryDateTime.addSecs(1))
        upload.Sessions.append(full);
    UploadService service(database);
    const UploadService::Reply reply = handled(service, upload);
    QCOMPARE(reply.refusal, refusal);
    QCOMPARE(reply.answer.flags & ServerAnswer::AnswerOK, 0);
    QCOMPARE(countedTotals(database.database()), QStringLiteral("0 0 0"));
}

// Two front ends store batches whose published cells cross (March then April, April then March). The first
// waits inside its batch for a member's row the test holds; the other stores meanwhile, needing nothing the
// first holds, and once the first goes on neither waits for the other in a circle (PostgreSQL would refuse one).
void TestProjectDatabase::frontEndsStoreSideBySide()
{
    ProjectDatabase database;
    QVERIFY(database.open(location));
    if (database.dialect().kind() == SqlDialect::Kind::SQLite)
        QSKIP("on SQLite one front end writes at a time");
    std::vector<ClientStorage> members;
    for (const int month : {3, 4, 4, 3}) {
        members.push_back(::newcomer(4, 1, {{3, 4, 1}}));
        UploadReceipt receipt;
        QVERIFY(stored(database, members.back(), QDateTime::currentDateTime(), receipt));
        takeMembership(members.back(), receipt);
        members.back().Sessions << ::newcomer(4, month, {{3, 4, 1}}).Sessions;
    }
    const auto uploadsStoredByFrontEnd = [&](int i) {
        ProjectDatabase own(QStringLiteral("front end %1").arg(i));
        own.open(location); // else nothing is stored
        const auto outcomes = own.storeUploads({&members[2 * i], &members[2 * i + 1]}, QDateTime::currentDateTime());
        return int(std::count_if(outcomes.cbegin(), outcomes.cend(), [](const auto& o) { return o.stored; }));
    };
    QSqlQuery holder(database.database());
    QVERIFY(holder.exec("SET idle_in_transaction_session_timeout = 0"));
    QVERIFY(holder.exec("BEGIN"));
    QVERIFY(holder.exec("SELECT 1 FROM members WHERE member_number = 2 FOR UPDATE"));
    auto first = std::async(std::launch::async, uploadsStoredByFrontEnd, 0);
    QTRY_COMPARE(rowLockWaits(database.database()), 1); // else it gives up waiting after a while
    const int secondStored = uploadsStoredByFrontEnd(1);
    holder.exec("ROLLBACK");
    QCOMPARE(first.get(), 2);
    QCOMPARE(secondStored, 2);
    QCOMPARE(keptTotals(database.database()), countedTotals(database.database()));
}

// On PostgreSQL a writer waits for the locks it takes as it begins: the
// project's, which schema work holds alone, and its participant's, which
// another writer for the same participant holds until it commits.
void TestProjectDatabase::writersWaitForTheirLocks()
{
    ProjectDatabase database;
    QVERIFY(database.open(location));
    if (database.dialect().kind() == SqlDialect::Kind::SQLite)
        QSKIP("on SQLite one front end writes at a time");
    ClientStorage member = ::newcomer(4, 3, {{3, 4, 1}});
    UploadReceipt receipt;
    QVERIFY(stored(database, member, QDateTime::currentDateTime(), receipt));
    takeMembership(member, receipt);
    const auto storedByFrontEnd = [&](int i, int month) {
        ClientStorage upload = member;
        upload.Sessions = ::newcomer(4, month, {{3, 4, 1}}).Sessions;
        ProjectDatabase own(QStringLiteral("front end %1").arg(i));
        own.open(location); // else nothing is stored
        return own.storeUploads({&upload}, QDateTime::currentDateTime()).front().stored;
    };
    const auto advisoryLocks = [&database](const char* granted) {
        return rowsOf(database.database(), QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory'"
                                                          " AND granted = %1 AND database = (SELECT oid FROM"
                                                          " pg_database WHERE datname = current_database())")
                                               .arg(QLatin1String(granted)));
    };

    std::promise<void> release;
    auto alone = std::async(std::launch::async, [&] {
        ProjectDatabase own(QStringLiteral("alone"));
        return own.open(location) && own.write([&](SqlConnection&) { release.get_future().wait(); });
    });
    QTRY_COMPARE(advisoryLocks("true"), QStringLiteral("1"));
    auto writer = std::async(std::launch::async, storedByFrontEnd, 1, 4);
    QTRY_COMPARE(advisoryLocks("false"), QStringLiteral("1"));
    release.set_value();
    QVERIFY(alone.get());
    QVERIFY(writer.get());

    // Held past the limit of a writer's wait: the writer gives up with the
    // lock's own error, while schema work waits on until it is given.
    std::promise<void> later;
    auto holding = std::async(std::launch::async, [&] {
        ProjectDatabase own(QStringLiteral("holding"));
        return own.open(location) && own.write([&](SqlConnection&) { later.get_future().wait(); });
    });
    QTRY_COMPARE(advisoryLocks("true"), QStringLiteral("1"));
    auto schemaWork = std::async(std::launch::async, [&] {
        ProjectDatabase own(QStringLiteral("schema work"));
        return own.open(location) && own.write([](SqlConnection&) {});
    });
    QTRY_COMPARE(advisoryLocks("false"), QStringLiteral("1"));
    ClientStorage impatient = member;
    impatient.Sessions = ::newcomer(4, 7, {{3, 4, 1}}).Sessions;
    ProjectDatabase writerAlone(QStringLiteral("impatient"));
    QVERIFY(writerAlone.open(location));
    const ProjectDatabase::Outcome gaveUp =
        writerAlone.storeUploads({&impatient}, QDateTime::currentDateTime()).front();
    QVERIFY(!gaveUp.stored);
    QVERIFY2(gaveUp.error.contains(QLatin1String("lock timeout")), qPrintable(gaveUp.error));
    later.set_value();
    QVERIFY(holding.get());
    QVERIFY(schemaWork.get());

    QSqlQuery holder(database.database());
    QVERIFY(holder.exec("SET idle_in_transaction_session_timeout = 0"));
    QVERIFY(holder.exec("BEGIN"));
    QVERIFY(holder.exec(
        QStringLiteral("SELECT 1 FROM members WHERE member_number = %1 FOR UPDATE").arg(receipt.memberNumber)));
    auto first = std::async(std::launch::async, storedByFrontEnd, 2, 5);
    QTRY_COMPARE(rowLockWaits(database.database()), 1);
    auto second = std::async(std::launch::async, storedByFrontEnd, 3, 6);
    QTRY_COMPARE(advisoryLocks("false"), QStringLiteral("1")); // not the row's
    holder.exec("ROLLBACK");
    QVERIFY(first.get());
    QVERIFY(second.get());
    QCOMPARE(keptTotals(database.database()), countedTotals(database.database()));
}

void TestProjectDatabase::unusableDatabasesAreRefused()
{
    {
        ProjectDatabase database;
        QVERIFY2(database.open(location), qPrintable(database.lastError()));
        const QString newer = database.dialect().setSchemaVersion(ProjectSchema::VERSION + 1); // a newer server's
        QVERIFY(QSqlQuery(database.database()).exec(newer));
    }
    // It holds e-mail addresses.
    const QFileDevice::Permissions others =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    if (QFile::exists(location))
        QCOMPARE(QFile::permissions(location) & others, QFileDevice::Permissions());

    const QString minutes = folder->filePath(QStringLiteral("minutes.sqlite"));
    const QByteArray text = QByteArray("These are the minutes of our coin club, not a database.\n").repeated(100);
    QVERIFY(writeAll(minutes, text));
    const QList<std::pair<QString, QString>> unusable = {
        {minutes, QString()},
        {QStringLiteral("postgresql://zuv:secret@localhost/zuv"), QStringLiteral("PGPASSWORD")},
        {QStringLiteral("postgresql://zuv@localhost/zuv?sslmode=disable&password=secret"),
         QStringLiteral("PGPASSWORD")},
        {QStringLiteral("postgresql://zuv@localhost/?sslmode=disable"), QStringLiteral("names no database")},
        {QStringLiteral("postgresql://zuv@localhost/zuv?sslmode=disable;host=elsewhere"),
         QStringLiteral("Not a connection option")},
        {QStringLiteral("postgresql://zuv@localhost:65536/zuv"), QStringLiteral("Not a port number")},
        {QStringLiteral("postgresql://zuv@127.0.0.1:1/zuv"), QStringLiteral("port 1")}};
    for (const auto& [where, error] : unusable) {
        ProjectDatabase database;
        QVERIFY(!database.open(where));
        QVERIFY2(database.lastError().contains(error), qPrintable(database.lastError()));
        QVERIFY(!database.isOpen());
    }
    QCOMPARE(readAll(minutes), text);

    // A database made by a newer server is left to that server.
    ProjectDatabase database;
    QVERIFY(!database.open(location));
    QVERIFY(database.lastError().contains(QLatin1String("schema version")));
}

// A stopped server's SQLite database taken over by `zuv-server --import`: all of it arrives, its members go on
// uploading there, and an import into a database that holds members is refused and changes nothing.
void TestProjectDatabase::importTakesAProjectOverToPostgreSQL()
{
    if (!location.startsWith(QLatin1String("postgresql:")))
        QSKIP("the import goes into PostgreSQL, and there is none for this run (ZUV_TEST_POSTGRESQL)");
    const auto answerTo = [](quint16 port, const ClientStorage& upload) {
        bool hungUp = false;
        const QByteArray reply = exchange(port, uploadMessage(upload), hungUp);
        QDataStream stream(reply.mid(FRAME_HEADER_SIZE));
        ServerAnswer answer;
        if (startsWithMagic(reply)) // else a refusal: no flags
            stream >> answer;
        return answer;
    };
    const QString sqlite = folder->filePath(QStringLiteral("stopped.sqlite"));
    ClientStorage anna = newcomer(); // with a friend to invite
    anna.Message = QStringLiteral("Grüße aus Köln");
    {
        ServerProcess server;
        QVERIFY(server.start(sqlite));
        const ServerAnswer joined = answerTo(server.port(), anna);
        QVERIFY(uploaded(server.port(), newcomer(5, 3, {{6, 5, 2}})) != 0);
        anna.Membernumber = joined.memberNumber;
        anna.MemberSince = joined.memberSince;
        anna.Sessions.append(countedAt(QStringLiteral("2024-02-01T10:00:00"), 3, 4));
        QCOMPARE(uploaded(server.port(), anna), joined.memberNumber);
        QVERIFY(server.stopWith(SIGTERM));
    }
    QString said;
    QVERIFY2(import(sqlite, location, said) == 0, qPrintable(said));
    const QSqlDatabase before = openReadOnly(sqlite, QStringLiteral("stopped"));
    const QSqlDatabase after = openReadOnly(location, QStringLiteral("imported"));
    QCOMPARE(keptTotals(after), QStringLiteral("2 3 440"));
    for (const char* statement :
         {"SELECT * FROM members ORDER BY 1", "SELECT * FROM sessions ORDER BY 1", "SELECT * FROM invitations",
          "SELECT member_number, message FROM member_messages", "SELECT * FROM result_cell_members ORDER BY 1, 2, 3"})
        QCOMPARE(rowsOf(after, QString::fromLatin1(statement)), rowsOf(before, QString::fromLatin1(statement)));
    QCOMPARE(countedTotals(after), countedTotals(before));
    // The schema is as the server makes it, every foreign key included.
    QString whyNot;
    ProjectDatabase made(QStringLiteral("made"));
    QVERIFY(made.open(freshDatabase(folder->path(), QStringLiteral("made"), whyNot)));
    const QString keys = QStringLiteral("SELECT conrelid::regclass, pg_get_constraintdef(oid) FROM pg_constraint"
                                        " WHERE contype = 'f' ORDER BY 1, 2");
    QCOMPARE(rowsOf(after, keys), rowsOf(made.database(), keys));

    // Anna's program uploads with the number and membership time it has, one more session and friend.
    anna.Sessions.append(countedAt(QStringLiteral("2024-02-08T10:00:00"), 3, 1));
    anna.InvitationList.append(InvitedPerson{"Kim", "kim@example.org", 0, false});
    ServerProcess server;
    QVERIFY(server.start(location));
    const ServerAnswer answer = answerTo(server.port(), anna);
    QCOMPARE(answer.flags & ServerAnswer::AnswerOK, int(ServerAnswer::AnswerOK));
    QCOMPARE(answer.numPurses, 4u);
    QCOMPARE(rowsOf(after, QStringLiteral("SELECT COUNT(*) FROM invitations")), QStringLiteral("2"));

    const QString kept = keptTotals(after);
    QCOMPARE(import(sqlite, location, said), 1);
    QVERIFY2(said.contains(QLatin1String("holds 2 members already")), qPrintable(said));
    QCOMPARE(keptTotals(after), kept);
    QCOMPARE(rowsOf(after, QStringLiteral("SELECT COUNT(*) FROM sessions")), QStringLiteral("4"));
}

// Each is refused with its reason on stderr, and nothing is written.
void TestProjectDatabase::importRefusesWhatItCannotTake()
{
    if (!location.startsWith(QLatin1String("postgresql:")))
        QSKIP("the import goes into PostgreSQL, and there is none for this run (ZUV_TEST_POSTGRESQL)");
    const QString sqlite = folder->filePath(QStringLiteral("stopped.sqlite"));
    ProjectDatabase stopped;
    QVERIFY(stopped.open(sqlite));
    UploadReceipt receipt;
    QVERIFY(stored(stopped, newcomer(), QDateTime::currentDateTime(), receipt));
    ProjectDatabase target(QStringLiteral("target"));
    QVERIFY(target.open(location));
    // The changes add up: the lookup tables are compared before the totals.
    const QList<std::array<QString, 4>> refused = {
        {folder->filePath(QStringLiteral("missing.sqlite")), location, QString(), "no such SQLite database file"},
        {sqlite, folder->filePath(QStringLiteral("new.sqlite")), QString(), "goes into a PostgreSQL database"},
        {sqlite, location, "UPDATE server_state SET value = value + 1 WHERE name = 'sum_cents'", "totals do not agree"},
        {sqlite, location, "UPDATE coin_countries SET name = 'Atlantis' WHERE id = 2", "coin_countries differs"}};
    for (const auto& [from, into, change, reason] : refused) {
        QVERIFY(change.isEmpty() || QSqlQuery(stopped.database()).exec(change));
        QString said;
        QCOMPARE(import(from, into, said), 1);
        QVERIFY2(said.contains(reason), qPrintable(said));
        QCOMPARE(rowsOf(target.database(), QStringLiteral("SELECT COUNT(*) FROM members")), QStringLiteral("0"));
    }
    QVERIFY(!QFile::exists(folder->filePath(QStringLiteral("new.sqlite"))));
}

// PostgreSQL restarts, and later is away for a while: an upload meanwhile is refused as the server being
// ill, the first one after it is back is stored, and the pages read the database again.
void TestProjectDatabase::databaseRestarts()
{
    if (qEnvironmentVariableIsEmpty("ZUV_TEST_POSTGRESQL"))
        QSKIP("the restart is tried in the run on PostgreSQL");
    QTemporaryDir state; // a cluster of our own, for it goes away
    const auto cluster = [&state](const char* action) {
        return QProcess::execute(QStringLiteral(ZUV_POSTGRESQL_SCRIPT), {QLatin1String(action), state.path()}) == 0;
    };
    QVERIFY(cluster("start"));
    const auto removeCluster = qScopeGuard([&cluster] { cluster("stop"); });
    QString whyNot;
    const QString database = freshDatabase(folder->path(), QStringLiteral("restarted"), whyNot, state.path());
    if (database.isEmpty())
        QSKIP(qPrintable(whyNot));
    ServerProcess server;
    const quint16 pages = freePort();
    QVERIFY(server.start(database, {QStringLiteral("--http-port"), QString::number(pages)}));
    QCOMPARE(uploaded(server.port(), newcomer(FRANCE, 3, {{CENT_10, FRANCE, 1}})), 1u);
    QVERIFY(cluster("down"));
    bool hungUp = false;
    QCOMPARE(refusalCodeOf(exchange(server.port(), honestUpload(), hungUp)), unsigned(TCP_SERVER_IS_ILL));
    QVERIFY(cluster("up"));
    QCOMPARE(uploaded(server.port(), newcomer(FRANCE, 3, {{CENT_10, FRANCE, 1}})), 2u); // the refused one took none
    // The pages' connection, broken by the restart, is made again as well.
    const HttpReply reply = get(pages, "/api/results.json");
    QCOMPARE(reply.status, 200);
    QVERIFY(QJsonDocument::fromJson(reply.body).object().contains("totals"));
}

// Two front ends on one PostgreSQL, and one is stopped inside its transaction holding the rows every front
// end shares: PostgreSQL ends its session within seconds, so that the other stores an upload well within the
// time the exchange allows. The stopped one, going on, refuses what it held then and stores anew.
void TestProjectDatabase::stoppedFrontEnd()
{
    if (qEnvironmentVariableIsEmpty("ZUV_TEST_POSTGRESQL"))
        QSKIP("front ends share a database on PostgreSQL");
    QString whyNot;
    const QString database = freshDatabase(folder->path(), QStringLiteral("shared"), whyNot);
    ServerProcess stopped;
    ServerProcess other;
    QVERIFY(stopped.start(database));
    QVERIFY(other.start(database));
    const QSqlDatabase db = openReadOnly(database, QStringLiteral("shared"));
    // Stopped while it waits for the last of those rows, which the test holds, with the others taken.
    QSqlQuery holder(db);
    QVERIFY(holder.exec("BEGIN READ WRITE"));
    QVERIFY(holder.exec("SELECT value FROM server_state WHERE name = 'sum_cents' FOR UPDATE"));
    RawConnection held(stopped.port());
    QVERIFY(held.send(honestUpload()));
    QTRY_COMPARE(rowLockWaits(db), 1);
    QCOMPARE(::kill(pid_t(stopped.process().processId()), SIGSTOP), 0);
    QTRY_VERIFY(isStopped(stopped.process().processId())); // before the row is let go
    QVERIFY(holder.exec("ROLLBACK"));
    QVERIFY(uploaded(other.port(), newcomer(FRANCE, 3, {{CENT_10, FRANCE, 1}})) != 0); // within the exchange's 10 s
    QCOMPARE(::kill(pid_t(stopped.process().processId()), SIGCONT), 0);
    bool ended = false;
    QCOMPARE(refusalCodeOf(held.read(ended, exchangeTimeoutMs)), unsigned(TCP_SERVER_IS_ILL));
    QVERIFY(uploaded(stopped.port(), newcomer(FRANCE, 3, {{CENT_10, FRANCE, 1}})) != 0);
    QCOMPARE(keptTotals(db), countedTotals(db));
    QCOMPARE(keptTotals(db), QStringLiteral("2 2 20"));
}

// On PostgreSQL the uploads are stored on several connections: one upload waiting for a row (the test holds it)
// holds up its own connection only, and another participant's upload is answered while it still waits.
void TestProjectDatabase::storingConnectionsSideBySide()
{
    if (qEnvironmentVariableIsEmpty("ZUV_TEST_POSTGRESQL"))
        QSKIP("SQLite stores on one connection");
    QString whyNot;
    const QString database = freshDatabase(folder->path(), QStringLiteral("storing"), whyNot);
    ServerProcess server;
    QVERIFY(server.start(database, {QStringLiteral("--storing-connections"), QStringLiteral("2")}));
    ClientStorage waiting = newcomer(FRANCE, 3, {{CENT_10, FRANCE, 1}});
    unsigned refusal = 0;
    const ServerAnswer joined = answerTo(server.port(), waiting, refusal);
    QCOMPARE(refusal, 0u);
    waiting.Membernumber = joined.memberNumber;
    waiting.MemberSince = joined.memberSince;
    const QSqlDatabase db = openReadOnly(database, QStringLiteral("storing"));
    QSqlQuery holder(db);
    QVERIFY(holder.exec("BEGIN READ WRITE"));
    QVERIFY(holder.exec(
        QStringLiteral("SELECT 1 FROM members WHERE member_number = %1 FOR UPDATE").arg(joined.memberNumber)));
    RawConnection held(server.port());
    QVERIFY(held.send(uploadMessage(waiting)));
    QTRY_COMPARE(rowLockWaits(db), 1);
    QVERIFY(uploaded(server.port(), newcomer(GERMANY, 3, {{CENT_1, GERMANY, 2}})) != 0);
    QCOMPARE(rowLockWaits(db), 1); // the first still waits
    QVERIFY(holder.exec("ROLLBACK"));
    bool ended = false;
    QVERIFY(startsWithMagic(held.read(ended, exchangeTimeoutMs)));
    QCOMPARE(keptTotals(db), countedTotals(db));
    QCOMPARE(keptTotals(db), QStringLiteral("2 2 12"));
}

QTEST_GUILESS_MAIN(TestProjectDatabase)
#include "tst_projectdatabase.moc"
