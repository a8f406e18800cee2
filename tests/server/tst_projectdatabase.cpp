#include "common/filebytes.h"
#include "serverprocess.h"

#include "common/constants.h"
#include "net/protocol.h"
#include "net/serveranswer.h"
#include "server/projectdatabase.h"
#include "server/projectschema.h"
#include "server/resultsaggregates.h"
#include "server/sqlconnection.h"
#include "server/uploadservice.h"
#include "storage/clientstorage.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <utility>

namespace {

ClientStorage newcomer()
{
    ClientStorage storage;
    storage.setDefaultValues();
    Session session;
    session.insertCoins(6, 4, 2);
    storage.Sessions = {session};
    storage.InvitationList = {InvitedPerson{"Jo", "jo@example.org", 0, false}};
    return storage;
}

QByteArray bodyOf(const ClientStorage& storage)
{
    return uploadMessage(storage).mid(FRAME_HEADER_SIZE);
}

// The totals counted afresh from the stored members and sessions, the sum in full 64 bits: "members purses sum".
QString countedTotals(const QSqlDatabase& db)
{
    return rowsOf(db, QStringLiteral("SELECT (SELECT COUNT(*) FROM members) || ' ' ||"
                                     " (SELECT COUNT(DISTINCT session_id) FROM coin_piles) || ' ' ||"
                                     " (SELECT COALESCE(SUM(sum_cents), 0) FROM sessions)"));
}

// The running totals the server keeps, in the same form.
QString keptTotals(const QSqlDatabase& db)
{
    return rowsOf(db, QStringLiteral("SELECT (SELECT value FROM server_state WHERE name = 'members') || ' ' ||"
                                     " (SELECT value FROM server_state WHERE name = 'purses') || ' ' ||"
                                     " (SELECT value FROM server_state WHERE name = 'sum_cents')"));
}

Session countedAt(const QString& time, int coinIndex, unsigned count)
{
    Session session;
    session.entryDateTime = QDateTime::fromString(time, Qt::ISODate);
    session.insertCoins(coinIndex, 0, count);
    return session;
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
    void totalsFollowWhatWasStored();
    void publishedNumbersEqualAFreshCount();
    void newcomerSentAgain_data();
    void newcomerSentAgain();
    void uploadsThatStoreNothing_data();
    void uploadsThatStoreNothing();
    void unusableDatabasesAreRefused();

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
    QCOMPARE(service.handleUpload(bodyOf(first)).refusal, 0u);
    QCOMPARE(keptTotals(database.database()), QStringLiteral("1 1 200"));
    const auto rowCounts = [&database] {
        return rowsOf(database.database(), "SELECT (SELECT COUNT(*) FROM members), (SELECT COUNT(*) FROM sessions),"
                                           " (SELECT COUNT(*) FROM coin_piles), (SELECT COUNT(*) FROM invitations)");
    };
    const QString before = rowCounts();

    // The disk fills up just as the invitations are written, after the
    // member, the session and its coins; SQLite then undoes the whole transaction.
    QVERIFY2(arrange.exec(database.dialect().kind() == SqlDialect::Kind::SQLite
                              ? "CREATE TRIGGER disk_full BEFORE INSERT ON invitations"
                                " BEGIN SELECT RAISE(ROLLBACK, 'disk_full'); END"
                              : "ALTER TABLE invitations ADD COLUMN disk_full INTEGER CHECK (disk_full IS NOT NULL)"),
             qPrintable(arrange.lastError().text()));

    const UploadService::Reply refused = service.handleUpload(bodyOf(newcomer()));
    QCOMPARE(refused.refusal, unsigned(TCP_SERVER_IS_ILL));
    QVERIFY2(database.lastError().contains(QLatin1String("disk_full")), qPrintable(database.lastError()));
    QCOMPARE(rowCounts(), before);
    QCOMPARE(keptTotals(database.database()), QStringLiteral("1 1 200"));

    // Stored in one transaction with another participant's, it is refused
    // alone: the other is stored as if it had come by itself.
    const ClientStorage failing = newcomer();
    ClientStorage other = first;
    other.PostalCode = QStringLiteral("10115");
    const std::vector<UploadService::Reply> together = service.storeAndAnswer({&other, &failing});
    QCOMPARE(together[0].refusal, 0u);
    QCOMPARE(together[0].answer.memberNumber, 2u); // the failed attempt used up no number
    QCOMPARE(together[1].refusal, unsigned(TCP_SERVER_IS_ILL));
    QCOMPARE(keptTotals(database.database()), QStringLiteral("2 2 400"));
}

void TestProjectDatabase::totalsFollowWhatWasStored()
{
    const QDateTime received = QDateTime::fromString(QStringLiteral("2024-03-01T12:00:00"), Qt::ISODate);
    UploadReceipt receipt;
    ClientStorage anna;
    {
        ProjectDatabase database;
        QVERIFY(database.open(location));
        const QSqlDatabase db = database.database();
        QCOMPARE(keptTotals(db), QStringLiteral("0 0 0"));
        // Stores the upload: the totals it was answered with, which are the
        // kept ones and those of a fresh count.
        const auto store = [&](const ClientStorage& upload) {
            if (!database.storeUpload(upload, received, receipt))
                return database.lastError();
            const QString answered = QStringLiteral("%1 %2 %3")
                                         .arg(receipt.totals.members)
                                         .arg(receipt.totals.purses)
                                         .arg(receipt.totals.sumCents);
            return keptTotals(db) == answered && countedTotals(db) == answered ? answered : QStringLiteral("differ");
        };

        // A new member with a counted purse and one emptied before uploading.
        anna.setDefaultValues();
        Session emptied = countedAt(QStringLiteral("2024-02-02T10:00:00"), 7, 1);
        emptied.emptyPurse();
        anna.Sessions = {countedAt(QStringLiteral("2024-02-01T10:00:00"), 7, 3), emptied}; // 3 x 2 euro
        QCOMPARE(store(anna), QStringLiteral("1 1 600"));
        QCOMPARE(receipt.sessionsAdded, 2);

        ClientStorage ben;
        ben.setDefaultValues();
        ben.Sessions = {countedAt(QStringLiteral("2024-02-01T10:00:00"), 0, 5)}; // Anna's time, but Ben's
        QCOMPARE(store(ben), QStringLiteral("2 2 605"));
        ben.Membernumber = receipt.memberNumber;

        // Anna again with one session more: only that one counts.
        anna.Membernumber = 1;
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
        // sessions by, nothing published, a row for each usage event.
        QSqlQuery downgrade(db);
        const QString statements = QStringLiteral(
            "DROP TABLE result_cells; DROP TABLE result_cell_members; ALTER TABLE sessions DROP COLUMN month;"
            " ALTER TABLE sessions DROP COLUMN member_country; UPDATE members SET country = 5;"
            " DROP INDEX members_by_newcomer_key; ALTER TABLE members DROP COLUMN newcomer_key;"
            " ALTER TABLE sessions DROP COLUMN pile_count; ALTER TABLE sessions DROP COLUMN event_count;"
            " ALTER TABLE sessions DROP COLUMN content_digest;"
            " DELETE FROM server_state WHERE name <> 'last_upload_country'; ALTER TABLE sessions DROP COLUMN "
            "usage_events;"
            " CREATE TABLE usage_events (session_id BIGINT, position INTEGER, time_hundredths INTEGER, event_id "
            "INTEGER);"
            " INSERT INTO usage_events SELECT session_id, 0, 30, 3 FROM sessions WHERE entry_datetime LIKE "
            "'2024-02-02%'"
            " AND member_number = 1;");
        for (const QString& statement : statements.split(QLatin1Char(';'), Qt::SkipEmptyParts) +
                                            QStringList{database.dialect().setSchemaVersion(1)})
            QVERIFY2(downgrade.exec(statement), qPrintable(statement + downgrade.lastError().text()));
    }

    ProjectDatabase database;
    QVERIFY2(database.open(location), qPrintable(database.lastError()));
    const QSqlDatabase db = database.database();
    QCOMPARE(database.schemaVersion(), ProjectSchema::VERSION);
    QCOMPARE(keptTotals(db), QStringLiteral("2 4 830"));
    {
        SqlConnection sql(db.connectionName(), database.dialect());
        const ProjectResults published = ResultsAggregates(sql).read();
        QCOMPARE(published.coins, rowsOf(db, QStringLiteral("SELECT SUM(count) FROM coin_piles")).toLongLong());
        QCOMPARE(published.months, QList<int>{202402});
    }

    // Anna's events came along: of her sessions, kept without digests now, the one sent in a state saved
    // before its events stays as it is; the other two are stored again.
    anna.Sessions[1].observation.clear();
    QVERIFY(database.storeUpload(anna, received, receipt));
    QCOMPARE(receipt.sessionsReplaced, 2);

    // And they go on from there.
    ClientStorage carla;
    carla.setDefaultValues();
    carla.Sessions = {countedAt(QStringLiteral("2024-02-07T10:00:00"), 6, 2)}; // 2 x 1 euro
    QVERIFY(database.storeUpload(carla, received, receipt));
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
    QVERIFY(database.storeUpload(anna, received, receipt));
    anna.Membernumber = receipt.memberNumber;
    QVERIFY(database.storeUpload(ben, received, receipt));
    ben.Membernumber = receipt.memberNumber;

    // Every cell, and every member's sessions in it.
    const auto published = [&database] {
        QStringList rows =
            rowsOf(database.database(), QStringLiteral("SELECT * FROM result_cells")).split(QLatin1Char(';')) +
            rowsOf(database.database(), QStringLiteral("SELECT * FROM result_cell_members")).split(QLatin1Char(';'));
        rows.sort();
        return rows;
    };
    SqlConnection sql(database.database().connectionName(), database.dialect());
    ResultsAggregates aggregates(sql);
    QCOMPARE(aggregates.read().coins, 10);
    QCOMPARE(aggregates.readCounts().size(), 3); // 1 cent in each month, 2 euro
    const QStringList kept = published();
    aggregates.rebuild(received);
    QCOMPARE(published(), kept);

    // Anna, moved to France, sends her first session again without its
    // 2 euro coin: it leaves, her 1 cent coins move to France, and she stays
    // in Germany's cells with her second session.
    anna.Country = 4;
    anna.Sessions = {countedAt(QStringLiteral("2024-03-01T10:00:00"), 0, 5)};
    QVERIFY(database.storeUpload(anna, received, receipt));
    QCOMPARE(receipt.sessionsReplaced, 1);
    const QStringList after = published();
    QVERIFY(after != kept);
    QCOMPARE(aggregates.readCounts().size(), 3); // 1 cent of Anna in Germany and France, of Ben
    aggregates.rebuild(received);
    QCOMPARE(published(), after);

    // Ben sends his only session again with nothing in it: the April cells
    // he alone held go.
    Session emptied;
    emptied.entryDateTime = ben.Sessions.first().entryDateTime;
    ben.Sessions = {emptied};
    QVERIFY(database.storeUpload(ben, received, receipt));
    const QStringList withoutBen = published();
    QVERIFY(withoutBen.size() < after.size());
    aggregates.rebuild(received);
    QCOMPARE(published(), withoutBen);
}

void TestProjectDatabase::newcomerSentAgain_data()
{
    QTest::addColumn<QString>("since");
    QTest::addColumn<bool>("sameMember");
    QTest::newRow("counted on, started again") << QStringLiteral("counted on") << true;
    QTest::newRow("another person, the same start") << QStringLiteral("other events") << false;
    QTest::newRow("another postal code") << QStringLiteral("other settings") << false;
}

// A newcomer's upload was stored but its answer lost, and the program uploads
// again as a newcomer: the member of the first time, nothing stored twice.
// Another person's upload stays another member.
void TestProjectDatabase::newcomerSentAgain()
{
    QFETCH(QString, since);
    QFETCH(bool, sameMember);
    ProjectDatabase database;
    QVERIFY(database.open(location));
    UploadService service(database);
    ClientStorage first = newcomer();
    first.PostalCode = QStringLiteral("53111");
    first.Sessions.first().observation = {UserEvent{0, 0}, UserEvent{0, 1}, UserEvent{1250, 2049}};
    const ServerAnswer joined = service.handleUpload(bodyOf(first)).answer;

    ClientStorage again = first;
    Session& run = again.Sessions.first();
    if (since == QLatin1String("counted on")) {
        run.insertCoins(0, 1, 3);
        run.observation.append(UserEvent{1900, 2050});
        again.Sessions.append(Session());
    } else if (since == QLatin1String("other events")) {
        run.observation.last().time = 1251;
    } else if (since == QLatin1String("other settings")) {
        again.PostalCode = QStringLiteral("53113");
    }
    const UploadService::Reply reply = service.handleUpload(bodyOf(again));
    QCOMPARE(reply.refusal, 0u);
    QCOMPARE(reply.answer.flags & ServerAnswer::NewMember, int(ServerAnswer::NewMember));
    QCOMPARE(reply.answer.memberNumber == joined.memberNumber, sameMember);
    QCOMPARE(reply.answer.numMembers, sameMember ? 1u : 2u);
    if (sameMember) // the membership date as the first answer had it
        QCOMPARE(std::make_pair(reply.answer.memberSince.date(), reply.answer.memberSince.time()),
                 std::make_pair(joined.memberSince.date(), joined.memberSince.time()));
    QCOMPARE(keptTotals(database.database()), countedTotals(database.database()));
    QCOMPARE(rowsOf(database.database(), QStringLiteral("SELECT COUNT(*) FROM invitations")).toInt(),
             sameMember ? 1 : 2);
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
    const UploadService::Reply reply = UploadService(database).handleUpload(bodyOf(upload));
    QCOMPARE(reply.refusal, refusal);
    QCOMPARE(reply.answer.flags & ServerAnswer::AnswerOK, 0);
    QCOMPARE(countedTotals(database.database()), QStringLiteral("0 0 0"));
}

void TestProjectDatabase::unusableDatabasesAreRefused()
{
    {
        ProjectDatabase database;
        QVERIFY2(database.open(location), qPrintable(database.lastError()));
        const QSqlDatabase db = database.database();
        QVERIFY(
            QSqlQuery(db).exec(database.dialect().setSchemaVersion(ProjectSchema::VERSION + 1))); // a newer server's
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
        QVERIFY2(!database.lastError().isEmpty() && database.lastError().contains(error),
                 qPrintable(database.lastError()));
        QVERIFY(!database.isOpen());
    }
    QCOMPARE(readAll(minutes), text);

    // A database made by a newer server is left to that server.
    ProjectDatabase database;
    QVERIFY(!database.open(location));
    QVERIFY(database.lastError().contains(QLatin1String("schema version")));
}

QTEST_GUILESS_MAIN(TestProjectDatabase)
#include "tst_projectdatabase.moc"
