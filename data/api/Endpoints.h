/*
 * Holds every service path as a constexpr C string, grouped by area and relative to the service
 * origin. The shown callers convert a path with QString::fromLatin1 and hand it to an ApiClient
 * call (getAnswer, postJson or postMultipart). Paths outside /api/desktop keep their own prefix
 * and capitals exactly as written here, so a path must be copied as it stands rather than derived
 * from its neighbours.
 */
#pragma once

// Every path of the service, in one place. Endpoint classes name their paths only through these.
namespace parlonix::endpoints {

// Users
inline constexpr auto kUsers = "/api/Users";
inline constexpr auto kUsersLanguage = "/api/Users/language";

// Plan usage
inline constexpr auto kOrganizationsUsage = "/api/desktop/organizations/usage";

// Transcripts
inline constexpr auto kTranscripts = "/api/desktop/transcripts";
inline constexpr auto kTranscriptsDelete = "/api/desktop/transcripts/delete";
inline constexpr auto kTranscriptsDeleteBulk = "/api/desktop/transcripts/delete-bulk";
inline constexpr auto kTranscriptsCombine = "/api/desktop/transcripts/combine";
inline constexpr auto kTranscriptsAiTitle = "/api/desktop/transcripts/ai-title";
inline constexpr auto kTranscriptsSingle = "/api/desktop/transcripts/single";
inline constexpr auto kTranscriptsSaveEdit = "/api/desktop/transcripts/save-edit";
inline constexpr auto kTranscriptsPeaks = "/api/desktop/transcripts/peaks";
inline constexpr auto kTranscriptsExport = "/api/desktop/transcripts/export"; // file download
// AudioApi posts the form fields duration, transcriptToCloud and audioToCloud before the file
// part.
inline constexpr auto kTranscriptsUpload = "/api/desktop/transcripts/upload"; // multipart

// Folders
inline constexpr auto kFolders = "/api/desktop/folders";
// FoldersApi posts name, color, masterFolderId and shared here; the blank GUID as masterFolderId
// makes the folder top-level.
inline constexpr auto kFoldersCreate = "/api/desktop/folders/create";
// The body carries transcriptId and folderId; the blank GUID as folderId files the recording at
// the root.
inline constexpr auto kFoldersMoveTranscript = "/api/desktop/folders/move-transcript";

// Tags
inline constexpr auto kTags = "/api/desktop/tags";
inline constexpr auto kTagsCreate = "/api/desktop/tags/create";
inline constexpr auto kTagsSetForTranscript = "/api/desktop/tags/set-for-transcript";

// Share links
inline constexpr auto kShareStatus = "/api/Transcripts/share/status";
// The share paths sit under /api/Transcripts with a capital, not under /api/desktop.
inline constexpr auto kShareCreate = "/api/Transcripts/share/create";
inline constexpr auto kShareRevoke = "/api/Transcripts/share/revoke";

// AI meeting tools
inline constexpr auto kGptArtifact = "/api/desktop/gpt/artifact";
inline constexpr auto kGptAsk = "/api/desktop/gpt/ask";
inline constexpr auto kGptArtifactDownload = "/api/desktop/gpt/artifact/download"; // file download
// This path sits under /api/Gpt, apart from the /api/desktop/gpt paths above it.
inline constexpr auto kGptSingleText = "/api/Gpt/SingleText";

// Vocabulary (GET and POST)
inline constexpr auto kVocabulary = "/api/desktop/vocabulary";

// Organizations
inline constexpr auto kOrganizationsStatus = "/api/desktop/organizations/status";
inline constexpr auto kOrganizationsCreate = "/api/desktop/organizations/create";
inline constexpr auto kOrganizationsUpdate = "/api/desktop/organizations/update";
inline constexpr auto kOrganizationsInvite = "/api/desktop/organizations/invite";
inline constexpr auto kOrganizationsCancelInvite = "/api/desktop/organizations/cancel-invite";
inline constexpr auto kOrganizationsResendInvite = "/api/desktop/organizations/resend-invite";
inline constexpr auto kOrganizationsPromote = "/api/desktop/organizations/promote";
inline constexpr auto kOrganizationsDemote = "/api/desktop/organizations/demote";
inline constexpr auto kOrganizationsRemoveMember = "/api/desktop/organizations/remove-member";
inline constexpr auto kOrganizationsLeave = "/api/desktop/organizations/leave";

// Live audio (WebSocket; ws or wss after the service origin's scheme)
inline constexpr auto kSttStream = "/api/desktop/stt/stream";
inline constexpr auto kSttStreamMulti = "/api/desktop/stt/streammulti";

// Web pages under the service origin, opened in the browser
inline constexpr auto kWebBilling = "/app/billing";
inline constexpr auto kWebOrganizationBilling = "/app/organization/billing";

} // namespace parlonix::endpoints
