/*
 * Holds the fixed texts shared by the records, the storages and the sender. Some of them are
 * written to disk or to the key-value store and read back in a later run, so changing one cuts the
 * program off from what it stored under the old text.
 */
#pragma once

namespace Backoffice {

/// The names and keys of the session back office.
struct BackofficeConstants {
    // The texts from here to PURCHASE become the event_name of a record, set in the constructor of
    // its kind.
    static constexpr char CONNECT[] = "CONNECT";
    static constexpr char LOGIN[] = "LOGIN";
    static constexpr char USER_PROFILE[] = "USER_PROFILE";
    static constexpr char SET_LEVEL[] = "SET_LEVEL";
    static constexpr char DISCONNECT[] = "DISCONNECT";
    static constexpr char SEND_TRANSACTION[] = "SEND_TRANSACTION";
    static constexpr char TRANSACTION_RESULT[] = "TRANSACTION_RESULT";
    static constexpr char PROGRESS_START[] = "PROGRESS_START";
    static constexpr char PROGRESS_FINISH[] = "PROGRESS_FINISH";
    static constexpr char REGISTRATION[] = "REGISTRATION";
    static constexpr char PRODUCT_MOVEMENTS[] = "PRODUCT_MOVEMENTS";
    static constexpr char PURCHASE[] = "PURCHASE";

    /// The session of a player who is not logged in.
    static constexpr char UNAUTH[] = "UNAUTH";

    // Serves two storages: the mobile one uses it as a folder name under the data folder, the
    // WebGL one as the key of its single pack.
    static constexpr char FOLDER[] = "backofficeVadorazUdiv";
    static constexpr char SESSION_KEY[] = "BackofficeVadorazUdivSessionHistoryKey";
    static constexpr char LOG_FILE[] = "debuglog.json";
    static constexpr char PACK_NAME_FORMAT[] = "MM_dd_yyyy_HH_mm_ss_ffff";
    // The extension is the only mark of how a pack file was written, and reading goes by it.
    static constexpr char SCRAMBLED_EXTENSION[] = ".dat";
    static constexpr char PLAIN_EXTENSION[] = ".json";
    /// Added to every UTF-16 unit of a scrambled pack.
    static constexpr char16_t SCRAMBLE_SHIFT = u'\u01F3';

    static constexpr char ARRAY_START[] = "[";
    static constexpr char ARRAY_END[] = "]";
    static constexpr char SEPARATOR[] = ",";

    static constexpr char AUTHORIZATION_HEADER[] = "authorization";
    // The trailing space belongs to the header value, since the token is appended directly.
    static constexpr char BEARER[] = "Bearer ";
    static constexpr char ACCEPT_HEADER[] = "Accept";
    static constexpr char ACCEPT_VALUE[] = "application/json, text/plain, */*";
    static constexpr char CONTENT_TYPE_HEADER[] = "Content-type";
    static constexpr char CONTENT_TYPE_VALUE[] = "application/json";
};

} // namespace Backoffice
