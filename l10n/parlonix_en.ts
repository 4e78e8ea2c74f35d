<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="accountNotSetUp">
        <source>Your account isn't set up yet. Sign in on the web once to finish setup.</source>
        <translation>Your account isn't set up yet. Sign in on the web once to finish setup.</translation>
    </message>
    <message id="actionItems">
        <source>Action Items</source>
        <translation>Action Items</translation>
    </message>
    <message id="addALanguageHint">
        <source>+ Add a language hint</source>
        <translation>+ Add a language hint</translation>
    </message>
    <message id="addLanguage">
        <source>+ Add language</source>
        <translation>+ Add language</translation>
    </message>
    <message id="addLanguageHint">
        <source>+ Language hint</source>
        <translation>+ Language hint</translation>
    </message>
    <message id="addNamesJargonAndAcronymsToImprove">
        <source>Add names, jargon, and acronyms to improve transcription accuracy.</source>
        <translation>Add names, jargon, and acronyms to improve transcription accuracy.</translation>
    </message>
    <message id="addToVocabulary">
        <source>Add to vocabulary</source>
        <translation>Add to vocabulary</translation>
    </message>
    <message id="addUpTo3LanguagesYouExpect">
        <source>Add up to 3 languages you expect to hear to improve accuracy.</source>
        <translation>Add up to 3 languages you expect to hear to improve accuracy.</translation>
    </message>
    <message id="addWord">
        <source>Add word</source>
        <translation>Add word</translation>
    </message>
    <message id="address">
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message id="aiEmail">
        <source>AI Email</source>
        <translation>AI Email</translation>
    </message>
    <message id="aiFileRenameStarted">
        <source>AI file rename started</source>
        <translation>AI file rename started</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>All Files</translation>
    </message>
    <message id="allTags">
        <source>All Tags</source>
        <translation>All Tags</translation>
    </message>
    <message id="alreadyInYourVocabulary">
        <source>Already in your vocabulary.</source>
        <translation>Already in your vocabulary.</translation>
    </message>
    <message id="answer">
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
    <message id="anyoneWithThisLinkCanView">
        <source>Anyone with this link can view and download the transcript. They cannot play the audio.</source>
        <translation>Anyone with this link can view and download the transcript. They cannot play the audio.</translation>
    </message>
    <message id="appDefault">
        <source>Documents/Parlonix/Recordings</source>
        <translation>Documents/Parlonix/Recordings</translation>
    </message>
    <message id="ask">
        <source>Ask</source>
        <translation>Ask</translation>
    </message>
    <message id="askAQuestion">
        <source>Ask a question</source>
        <translation>Ask a question</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="audioFileDeleted">
        <source>Audio file deleted!</source>
        <translation>Audio file deleted!</translation>
    </message>
    <message id="audioRecordedOnThisDeviceUploadA">
        <source>Audio recorded on this device. Upload a recording to transcribe it.</source>
        <translation>Audio recorded on this device. Upload a recording to transcribe it.</translation>
    </message>
    <message id="audioVideo">
        <source>Audio &amp; video</source>
        <translation>Audio &amp; video</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="backToLibrary">
        <source>Back to library</source>
        <translation>Back to library</translation>
    </message>
    <message id="backupFolder">
        <source>Backup folder</source>
        <translation>Backup folder</translation>
    </message>
    <message id="backupFolderHelp">
        <source>Optional — a copy of every recording is saved here as well.</source>
        <translation>Optional — a copy of every recording is saved here as well.</translation>
    </message>
    <message id="billing">
        <source>Billing</source>
        <translation>Billing</translation>
    </message>
    <message id="billingEmail">
        <source>Billing email</source>
        <translation>Billing email</translation>
    </message>
    <message id="billingEmailOptional">
        <source>Billing email (optional)</source>
        <translation>Billing email (optional)</translation>
    </message>
    <message id="browserDidNotOpen">
        <source>If your browser didn't open, paste this link into it</source>
        <translation>If your browser didn't open, paste this link into it</translation>
    </message>
    <message id="byPerson">
        <source>By Person</source>
        <translation>By Person</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="cancelInvitation">
        <source>Cancel invitation</source>
        <translation>Cancel invitation</translation>
    </message>
    <message id="cancelInvitationQuestion">
        <source>The invitation sent to {email} will no longer let them join.</source>
        <translation>The invitation sent to {email} will no longer let them join.</translation>
    </message>
    <message id="cantReachParlonix">
        <source>Can't reach Parlonix right now.</source>
        <translation>Can't reach Parlonix right now.</translation>
    </message>
    <message id="checkForUpdates">
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message id="chooseALanguage">
        <source>Choose a language</source>
        <translation>Choose a language</translation>
    </message>
    <message id="chooseFolder">
        <source>Choose folder</source>
        <translation>Choose folder</translation>
    </message>
    <message id="choosePlan">
        <source>Choose a plan</source>
        <translation>Choose a plan</translation>
    </message>
    <message id="city">
        <source>City</source>
        <translation>City</translation>
    </message>
    <message id="clickTranscribeToStart">
        <source>Click Transcribe to start transcribing.</source>
        <translation>Click Transcribe to start transcribing.</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="collapseSidebar">
        <source>Collapse sidebar</source>
        <translation>Collapse sidebar</translation>
    </message>
    <message id="combine">
        <source>Combine</source>
        <translation>Combine</translation>
    </message>
    <message id="connecting">
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>Copied to clipboard</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="copyLink">
        <source>Copy link</source>
        <translation>Copy link</translation>
    </message>
    <message id="couldNotConnectToLive">
        <source>Could not connect to live transcription.</source>
        <translation>Could not connect to live transcription.</translation>
    </message>
    <message id="couldNotPlayThisRecording">
        <source>Could not play this recording.</source>
        <translation>Could not play this recording.</translation>
    </message>
    <message id="couldNotStartRecording">
        <source>Could not start recording</source>
        <translation>Could not start recording</translation>
    </message>
    <message id="couldntLoadFolders">
        <source>Couldn't load folders</source>
        <translation>Couldn't load folders</translation>
    </message>
    <message id="couldntLoadOrganization">
        <source>Couldn't load your organization</source>
        <translation>Couldn't load your organization</translation>
    </message>
    <message id="couldntLoadTags">
        <source>Couldn't load tags</source>
        <translation>Couldn't load tags</translation>
    </message>
    <message id="couldntLoadVocabulary">
        <source>Couldn't load your vocabulary</source>
        <translation>Couldn't load your vocabulary</translation>
    </message>
    <message id="couldntRefreshOrganization">
        <source>Couldn't refresh the organization</source>
        <translation>Couldn't refresh the organization</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message id="createAnOrganization">
        <source>Create an organization</source>
        <translation>Create an organization</translation>
    </message>
    <message id="createNewFolder">
        <source>Create New Folder</source>
        <translation>Create New Folder</translation>
    </message>
    <message id="createOrganization">
        <source>Create organization</source>
        <translation>Create organization</translation>
    </message>
    <message id="createShareLink">
        <source>Create share link</source>
        <translation>Create share link</translation>
    </message>
    <message id="csvFile">
        <source>CSV (.csv)</source>
        <translation>CSV (.csv)</translation>
    </message>
    <message id="currentPlan">
        <source>Current plan</source>
        <translation>Current plan</translation>
    </message>
    <message id="dataRetention">
        <source>Data retention</source>
        <translation>Data retention</translation>
    </message>
    <message id="decisions">
        <source>Decisions</source>
        <translation>Decisions</translation>
    </message>
    <message id="defaultMicrophone">
        <source>Default microphone</source>
        <translation>Default microphone</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="deleteAudioFile">
        <source>Delete audio file?</source>
        <translation>Delete audio file?</translation>
    </message>
    <message id="deleteRecording">
        <source>Delete recording?</source>
        <translation>Delete recording?</translation>
    </message>
    <message id="deleted2">
        <source>Deleted</source>
        <translation>Deleted</translation>
    </message>
    <message id="demoteToMember">
        <source>Demote to Member</source>
        <translation>Demote to Member</translation>
    </message>
    <message id="demotedToMember">
        <source>Demoted to Member</source>
        <translation>Demoted to Member</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message id="discardChanges">
        <source>Discard changes?</source>
        <translation>Discard changes?</translation>
    </message>
    <message id="discardRecording">
        <source>Discard recording?</source>
        <translation>Discard recording?</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="downloadAudio">
        <source>Download audio</source>
        <translation>Download audio</translation>
    </message>
    <message id="downloadDocx">
        <source>Download .docx</source>
        <translation>Download .docx</translation>
    </message>
    <message id="draftEmail">
        <source>Draft Email</source>
        <translation>Draft Email</translation>
    </message>
    <message id="dropFilesToUpload">
        <source>Drop audio or video files to upload them</source>
        <translation>Drop audio or video files to upload them</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="emailAiSubject">
        <source>Email AI Subject</source>
        <translation>Email AI Subject</translation>
    </message>
    <message id="emailsCommaOrSpaceSeparated">
        <source>emails, comma or space separated</source>
        <translation>emails, comma or space separated</translation>
    </message>
    <message id="enterAWordOrPhrase">
        <source>Enter a word or phrase</source>
        <translation>Enter a word or phrase</translation>
    </message>
    <message id="enterFolderName">
        <source>Enter folder name</source>
        <translation>Enter folder name</translation>
    </message>
    <message id="enterTagName">
        <source>Enter tag name</source>
        <translation>Enter tag name</translation>
    </message>
    <message id="error">
        <source>Error.</source>
        <translation>Error.</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed</source>
        <translation>Export failed</translation>
    </message>
    <message id="exportTranscript">
        <source>Export transcript</source>
        <translation>Export transcript</translation>
    </message>
    <message id="fileMovedSuccessfully">
        <source>File moved successfully</source>
        <translation>File moved successfully</translation>
    </message>
    <message id="fileRename">
        <source>File rename</source>
        <translation>File rename</translation>
    </message>
    <message id="fileRenameCompleted">
        <source>File rename completed</source>
        <translation>File rename completed</translation>
    </message>
    <message id="fileRenameCompletedSuccessfully">
        <source>File rename completed successfully</source>
        <translation>File rename completed successfully</translation>
    </message>
    <message id="fileTagsUpdated">
        <source>File tags updated</source>
        <translation>File tags updated</translation>
    </message>
    <message id="filesNotUploaded">
        <source>Not uploaded: {files}</source>
        <translation>Not uploaded: {files}</translation>
    </message>
    <message id="find">
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message id="fixTranscript">
        <source>Fix Transcript</source>
        <translation>Fix Transcript</translation>
    </message>
    <message id="folderCreatedSuccessfully">
        <source>Folder created successfully</source>
        <translation>Folder created successfully</translation>
    </message>
    <message id="folderName">
        <source>Folder Name</source>
        <translation>Folder Name</translation>
    </message>
    <message id="freePlan">
        <source>Free plan</source>
        <translation>Free plan</translation>
    </message>
    <message id="generateStructuredMeetingOutputs">
        <source>Generate structured meeting outputs.</source>
        <translation>Generate structured meeting outputs.</translation>
    </message>
    <message id="generating">
        <source>Generating…</source>
        <translation>Generating…</translation>
    </message>
    <message id="hideFillers">
        <source>Hide fillers</source>
        <translation>Hide fillers</translation>
    </message>
    <message id="hoursMinutes">
        <source>{h}h {m}m</source>
        <translation>{h}h {m}m</translation>
    </message>
    <message id="htmlFile">
        <source>HTML (.html)</source>
        <translation>HTML (.html)</translation>
    </message>
    <message id="inline">
        <source>Inline</source>
        <translation>Inline</translation>
    </message>
    <message id="inviteCancelled">
        <source>Invite cancelled</source>
        <translation>Invite cancelled</translation>
    </message>
    <message id="inviteMember">
        <source>Invite a member</source>
        <translation>Invite a member</translation>
    </message>
    <message id="inviteMembers">
        <source>Invite members</source>
        <translation>Invite members</translation>
    </message>
    <message id="inviteResent">
        <source>Invite resent</source>
        <translation>Invite resent</translation>
    </message>
    <message id="invitesSent">
        <source>Invites sent</source>
        <translation>Invites sent</translation>
    </message>
    <message id="jsonFile">
        <source>JSON (.json)</source>
        <translation>JSON (.json)</translation>
    </message>
    <message id="keepAudioCloud">
        <source>Keep audio in the cloud</source>
        <translation>Keep audio in the cloud</translation>
    </message>
    <message id="keepInvitation">
        <source>Keep invitation</source>
        <translation>Keep invitation</translation>
    </message>
    <message id="keepTranscriptAudioInTheCloudOr">
        <source>Keep transcript &amp; audio in the cloud, or discard after the session.</source>
        <translation>Keep transcript &amp; audio in the cloud, or discard after the session.</translation>
    </message>
    <message id="keepTranscriptCloud">
        <source>Keep transcript in the cloud</source>
        <translation>Keep transcript in the cloud</translation>
    </message>
    <message id="keptInTheCloud">
        <source>Kept in the cloud</source>
        <translation>Kept in the cloud</translation>
    </message>
    <message id="keyringFailed">
        <source>Your sign-in could not be kept in the system keyring. Sign in again when you next open Parlonix.</source>
        <translation>Your sign-in could not be kept in the system keyring. Sign in again when you next open Parlonix.</translation>
    </message>
    <message id="keyringRefused">
        <source>The system keyring refused to keep your sign-in; it may be locked. Unlock it, then sign in again.</source>
        <translation>The system keyring refused to keep your sign-in; it may be locked. Unlock it, then sign in again.</translation>
    </message>
    <message id="keyringUnavailable">
        <source>Parlonix keeps your sign-in in the system keyring, and none is running. Install and start GNOME Keyring or KWallet, then sign in again.</source>
        <translation>Parlonix keeps your sign-in in the system keyring, and none is running. Install and start GNOME Keyring or KWallet, then sign in again.</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="languageDetection">
        <source>Language detection</source>
        <translation>Language detection</translation>
    </message>
    <message id="languageHints">
        <source>Language hints</source>
        <translation>Language hints</translation>
    </message>
    <message id="languageUpdated">
        <source>Language updated</source>
        <translation>Language updated</translation>
    </message>
    <message id="leave">
        <source>Leave</source>
        <translation>Leave</translation>
    </message>
    <message id="leaveOrganization">
        <source>Leave organization</source>
        <translation>Leave organization</translation>
    </message>
    <message id="linkCopied">
        <source>Link copied</source>
        <translation>Link copied</translation>
    </message>
    <message id="listeningSpeakIntoYourMicrophone">
        <source>Listening… speak into your microphone.</source>
        <translation>Listening… speak into your microphone.</translation>
    </message>
    <message id="loadMore">
        <source>Load more</source>
        <translation>Load more</translation>
    </message>
    <message id="loadingYourVocabulary">
        <source>Loading your vocabulary…</source>
        <translation>Loading your vocabulary…</translation>
    </message>
    <message id="loadingAudio">
        <source>Loading audio…</source>
        <translation>Loading audio…</translation>
    </message>
    <message id="logOutOfParlonix">
        <source>Log out of Parlonix?</source>
        <translation>Log out of Parlonix?</translation>
    </message>
    <message id="logout">
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message id="makeAiTitle">
        <source>Make AI title</source>
        <translation>Make AI title</translation>
    </message>
    <message id="manageBilling">
        <source>Manage billing</source>
        <translation>Manage billing</translation>
    </message>
    <message id="manageBillingOpensTheSecureStripePage">
        <source>Manage billing opens the secure Stripe page in your browser.</source>
        <translation>Manage billing opens the secure Stripe page in your browser.</translation>
    </message>
    <message id="manageMembers">
        <source>Manage members</source>
        <translation>Manage members</translation>
    </message>
    <message id="manageTags">
        <source>Manage tags</source>
        <translation>Manage tags</translation>
    </message>
    <message id="manageYourOrganizationBillingOnTheSecure">
        <source>Manage your organization billing on the secure Stripe page.</source>
        <translation>Manage your organization billing on the secure Stripe page.</translation>
    </message>
    <message id="markerLayoutBlock">
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message id="markerLayoutContinuous">
        <source>Continuous</source>
        <translation>Continuous</translation>
    </message>
    <message id="meetingKeypoints">
        <source>Meeting Keypoints</source>
        <translation>Meeting Keypoints</translation>
    </message>
    <message id="meetingNotes">
        <source>Meeting Notes</source>
        <translation>Meeting Notes</translation>
    </message>
    <message id="meetingReport">
        <source>Meeting Report</source>
        <translation>Meeting Report</translation>
    </message>
    <message id="meetingToolsTitle">
        <source>Meeting tools</source>
        <translation>Meeting tools</translation>
    </message>
    <message id="memberRemoved">
        <source>Member removed</source>
        <translation>Member removed</translation>
    </message>
    <message id="members">
        <source>Members</source>
        <translation>Members</translation>
    </message>
    <message id="micHearingYou">
        <source>Hearing you</source>
        <translation>Hearing you</translation>
    </message>
    <message id="micNoInput">
        <source>No input</source>
        <translation>No input</translation>
    </message>
    <message id="microphoneAccessIsDeniedEnableItIn">
        <source>Microphone access is denied. Enable it in system settings.</source>
        <translation>Microphone access is denied. Enable it in system settings.</translation>
    </message>
    <message id="microphoneNamesAppearAfterAccessIsGranted">
        <source>Microphone names appear after access is granted once.</source>
        <translation>Microphone names appear after access is granted once.</translation>
    </message>
    <message id="minutesProcessed">
        <source>Minutes processed</source>
        <translation>Minutes processed</translation>
    </message>
    <message id="mobileApp">
        <source>Mobile App</source>
        <translation>Mobile App</translation>
    </message>
    <message id="mode">
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message id="moreActions">
        <source>More actions</source>
        <translation>More actions</translation>
    </message>
    <message id="moveToFolder">
        <source>Move to folder</source>
        <translation>Move to folder</translation>
    </message>
    <message id="movingFile">
        <source>Moving: {file}</source>
        <translation>Moving: {file}</translation>
    </message>
    <message id="myTranscriptions">
        <source>My Transcriptions</source>
        <translation>My Transcriptions</translation>
    </message>
    <message id="myVocabularyCard">
        <source>My vocabulary</source>
        <translation>My vocabulary</translation>
    </message>
    <message id="nameIsRequired">
        <source>Name is required</source>
        <translation>Name is required</translation>
    </message>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message id="navLiveTranslation">
        <source>Live Translation</source>
        <translation>Live Translation</translation>
    </message>
    <message id="navOrganization">
        <source>Organization</source>
        <translation>Organization</translation>
    </message>
    <message id="navUploadFile">
        <source>Upload file</source>
        <translation>Upload file</translation>
    </message>
    <message id="newRecording">
        <source>New recording</source>
        <translation>New recording</translation>
    </message>
    <message id="newTag">
        <source>New Tag</source>
        <translation>New Tag</translation>
    </message>
    <message id="nextMeeting">
        <source>Next Meeting</source>
        <translation>Next Meeting</translation>
    </message>
    <message id="noActiveSubscription">
        <source>No active subscription</source>
        <translation>No active subscription</translation>
    </message>
    <message id="noAudio">
        <source>No audio</source>
        <translation>No audio</translation>
    </message>
    <message id="noAudioFileFound">
        <source>No audio file found</source>
        <translation>No audio file found</translation>
    </message>
    <message id="noFilesMatchYourSearch">
        <source>No files match your search.</source>
        <translation>No files match your search.</translation>
    </message>
    <message id="noFilesYet">
        <source>No files yet.</source>
        <translation>No files yet.</translation>
    </message>
    <message id="noLanguageHint">
        <source>No language hint selected</source>
        <translation>No language hint selected</translation>
    </message>
    <message id="noMatches">
        <source>No matches</source>
        <translation>No matches</translation>
    </message>
    <message id="noMicrophonesFound">
        <source>No microphones found</source>
        <translation>No microphones found</translation>
    </message>
    <message id="noPublicLinkYet">
        <source>No public link yet. Anyone you share the link with can view and download this transcript.</source>
        <translation>No public link yet. Anyone you share the link with can view and download this transcript.</translation>
    </message>
    <message id="noRecordingsYetOpenRecorder">
        <source>No recordings yet. Open the Recorder to capture your first one.</source>
        <translation>No recordings yet. Open the Recorder to capture your first one.</translation>
    </message>
    <message id="noResultReturned">
        <source>No result returned.</source>
        <translation>No result returned.</translation>
    </message>
    <message id="noTagsYet">
        <source>No tags yet.</source>
        <translation>No tags yet.</translation>
    </message>
    <message id="notViewedYet">
        <source>Not viewed yet</source>
        <translation>Not viewed yet</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message id="restoreUnsavedEditsFrom">
        <source>Restore unsaved edits from {time}</source>
        <translation>Restore unsaved edits from {time}</translation>
    </message>
    <message id="runOnSavedVersion">
        <source>Run on the saved version</source>
        <translation>Run on the saved version</translation>
    </message>
    <message id="saveAndRun">
        <source>Save and run</source>
        <translation>Save and run</translation>
    </message>
    <message id="saveChangesFirst">
        <source>Save your changes first?</source>
        <translation>Save your changes first?</translation>
    </message>
    <message id="saveChangesFirstMessage">
        <source>Meeting tools work on the transcript saved on the service, which does not have your latest corrections yet.</source>
        <translation>Meeting tools work on the transcript saved on the service, which does not have your latest corrections yet.</translation>
    </message>
    <message id="stillTranscribing">
        <source>Still transcribing</source>
        <translation>Still transcribing</translation>
    </message>
    <message id="stillTranscribingMessage">
        <source>This recording is still being transcribed. The transcript appears here as soon as it is ready.</source>
        <translation>This recording is still being transcribed. The transcript appears here as soon as it is ready.</translation>
    </message>
    <message id="unsavedEditsFound">
        <source>Unsaved edits found</source>
        <translation>Unsaved edits found</translation>
    </message>
    <message id="unsavedEditsFoundMessage">
        <source>Parlonix closed before your edits to this transcript were saved. They were kept on this computer.</source>
        <translation>Parlonix closed before your edits to this transcript were saved. They were kept on this computer.</translation>
    </message>
    <message id="noVocabularyTermsYet">
        <source>No vocabulary terms yet.</source>
        <translation>No vocabulary terms yet.</translation>
    </message>
    <message id="notSet">
        <source>Not set</source>
        <translation>Not set</translation>
    </message>
    <message id="notSignedIn">
        <source>Not signed in.</source>
        <translation>Not signed in.</translation>
    </message>
    <message id="nothingToCopy">
        <source>Nothing to copy</source>
        <translation>Nothing to copy</translation>
    </message>
    <message id="nothingToCopyYet">
        <source>Nothing to copy yet</source>
        <translation>Nothing to copy yet</translation>
    </message>
    <message id="nothingToEmail">
        <source>Nothing to email</source>
        <translation>Nothing to email</translation>
    </message>
    <message id="nothingToEmailYet">
        <source>Nothing to email yet</source>
        <translation>Nothing to email yet</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="onDevice">
        <source>On device</source>
        <translation>On device</translation>
    </message>
    <message id="onlyTheOwnerCanEditOrganizationSettings">
        <source>Only the owner can edit organization settings.</source>
        <translation>Only the owner can edit organization settings.</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="openInLibrary">
        <source>Open in library</source>
        <translation>Open in library</translation>
    </message>
    <message id="openQuestions">
        <source>Open Questions</source>
        <translation>Open Questions</translation>
    </message>
    <message id="openingYourBrowser">
        <source>Opening your browser…</source>
        <translation>Opening your browser…</translation>
    </message>
    <message id="organizationCreated">
        <source>Organization created</source>
        <translation>Organization created</translation>
    </message>
    <message id="organizationName">
        <source>Organization name</source>
        <translation>Organization name</translation>
    </message>
    <message id="organizationNameIsRequired">
        <source>Organization name is required</source>
        <translation>Organization name is required</translation>
    </message>
    <message id="original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="outOfMinutes">
        <source>Out of minutes or no active subscription.</source>
        <translation>Out of minutes or no active subscription.</translation>
    </message>
    <message id="overview">
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="pendingInvites">
        <source>Pending invites</source>
        <translation>Pending invites</translation>
    </message>
    <message id="permission">
        <source>Permission</source>
        <translation>Permission</translation>
    </message>
    <message id="permissionEditor">
        <source>Editor — can edit</source>
        <translation>Editor — can edit</translation>
    </message>
    <message id="permissionNeeded">
        <source>Permission needed</source>
        <translation>Permission needed</translation>
    </message>
    <message id="permissionViewer">
        <source>Viewer — read &amp; download</source>
        <translation>Viewer — read &amp; download</translation>
    </message>
    <message id="plainTextFile">
        <source>Plain text (.txt)</source>
        <translation>Plain text (.txt)</translation>
    </message>
    <message id="plan">
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message id="playback">
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message id="pleaseEnterAFolderName">
        <source>Please enter a folder name</source>
        <translation>Please enter a folder name</translation>
    </message>
    <message id="poolMinutesAndShareFoldersWithYour">
        <source>Pool minutes and share folders with your team.</source>
        <translation>Pool minutes and share folders with your team.</translation>
    </message>
    <message id="postalCode">
        <source>Postal code</source>
        <translation>Postal code</translation>
    </message>
    <message id="pressEnterToAddMultipleInA">
        <source>Press Enter to add multiple in a row.</source>
        <translation>Press Enter to add multiple in a row.</translation>
    </message>
    <message id="processingOnServer">
        <source>Processing on server…</source>
        <translation>Processing on server…</translation>
    </message>
    <message id="profile">
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message id="promoteToAdmin">
        <source>Promote to Admin</source>
        <translation>Promote to Admin</translation>
    </message>
    <message id="promotedToAdmin">
        <source>Promoted to Admin</source>
        <translation>Promoted to Admin</translation>
    </message>
    <message id="publicLink">
        <source>Public link</source>
        <translation>Public link</translation>
    </message>
    <message id="recordAudioOfflineItStaysOnThis">
        <source>Record audio offline. It stays on this device until you upload it for transcription.</source>
        <translation>Record audio offline. It stays on this device until you upload it for transcription.</translation>
    </message>
    <message id="recordSomethingFirst">
        <source>Record something first</source>
        <translation>Record something first</translation>
    </message>
    <message id="recordSomethingFirstMeetingToolsRunOn">
        <source>Record something first — meeting tools run on the transcript.</source>
        <translation>Record something first — meeting tools run on the transcript.</translation>
    </message>
    <message id="recorder">
        <source>Recorder</source>
        <translation>Recorder</translation>
    </message>
    <message id="recording">
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message id="recordingFolder">
        <source>Recording folder</source>
        <translation>Recording folder</translation>
    </message>
    <message id="recordingFolderHelp">
        <source>Where WAV files from live transcription and the Recorder are saved.</source>
        <translation>Where WAV files from live transcription and the Recorder are saved.</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Recordings</translation>
    </message>
    <message id="registrationNumber">
        <source>Registration number</source>
        <translation>Registration number</translation>
    </message>
    <message id="reloadThisTranscriptFromTheServerAnd">
        <source>Reload this transcript from the server and discard unsaved edits.</source>
        <translation>Reload this transcript from the server and discard unsaved edits.</translation>
    </message>
    <message id="removeFromOrganization">
        <source>Remove from organization</source>
        <translation>Remove from organization</translation>
    </message>
    <message id="removeMember">
        <source>Remove member</source>
        <translation>Remove member</translation>
    </message>
    <message id="removeMemberQuestion">
        <source>{name} will lose access to the organization's shared folders and pooled minutes.</source>
        <translation>{name} will lose access to the organization's shared folders and pooled minutes.</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="renameRecording">
        <source>Rename recording</source>
        <translation>Rename recording</translation>
    </message>
    <message id="requestFailed">
        <source>Request failed</source>
        <translation>Request failed</translation>
    </message>
    <message id="resend">
        <source>Resend</source>
        <translation>Resend</translation>
    </message>
    <message id="reset">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="restoreFailed">
        <source>Your last session could not be restored. Please sign in again.</source>
        <translation>Your last session could not be restored. Please sign in again.</translation>
    </message>
    <message id="restoreOffline">
        <source>Your last session could not be restored because the sign-in service could not be reached. Check your connection, then sign in again.</source>
        <translation>Your last session could not be restored because the sign-in service could not be reached. Check your connection, then sign in again.</translation>
    </message>
    <message id="restoreRefused">
        <source>Your last session has ended (it may have expired or been signed out elsewhere). Please sign in again.</source>
        <translation>Your last session has ended (it may have expired or been signed out elsewhere). Please sign in again.</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="revoke">
        <source>Revoke</source>
        <translation>Revoke</translation>
    </message>
    <message id="revokeThisShareLinkConfirm">
        <source>Revoke this share link? Anyone who has it will lose access.</source>
        <translation>Revoke this share link? Anyone who has it will lose access.</translation>
    </message>
    <message id="risks">
        <source>Risks</source>
        <translation>Risks</translation>
    </message>
    <message id="roleAdmin">
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message id="roleMember">
        <source>Member</source>
        <translation>Member</translation>
    </message>
    <message id="roleOwner">
        <source>Owner</source>
        <translation>Owner</translation>
    </message>
    <message id="rootNoFolder">
        <source>Root (No folder)</source>
        <translation>Root (No folder)</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Save failed</translation>
    </message>
    <message id="saveSettings">
        <source>Save settings</source>
        <translation>Save settings</translation>
    </message>
    <message id="saved">
        <source>Saved</source>
        <translation>Saved</translation>
    </message>
    <message id="savedFile">
        <source>Saved {file}</source>
        <translation>Saved {file}</translation>
    </message>
    <message id="savedRecordingsAppearUnder">
        <source>Saved recordings appear under Recordings</source>
        <translation>Saved recordings appear under Recordings</translation>
    </message>
    <message id="savedToThisDevice">
        <source>Saved to this device</source>
        <translation>Saved to this device</translation>
    </message>
    <message id="search">
        <source>Search…</source>
        <translation>Search…</translation>
    </message>
    <message id="searchFiles">
        <source>Search files…</source>
        <translation>Search files…</translation>
    </message>
    <message id="selectAtLeast2FilesToCombine">
        <source>Select at least 2 files to combine</source>
        <translation>Select at least 2 files to combine</translation>
    </message>
    <message id="selectPlaceholder">
        <source>Select…</source>
        <translation>Select…</translation>
    </message>
    <message id="sendInvites">
        <source>Send invites</source>
        <translation>Send invites</translation>
    </message>
    <message id="serviceAnswerUnreadable">
        <source>The service sent an answer that could not be read.</source>
        <translation>The service sent an answer that could not be read.</translation>
    </message>
    <message id="sessionEndedSignInAgain">
        <source>Your session has ended. Please sign in again.</source>
        <translation>Your session has ended. Please sign in again.</translation>
    </message>
    <message id="setTagsForFile">
        <source>Set tags for this file: {tags}</source>
        <translation>Set tags for this file: {tags}</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="settingsSaved">
        <source>Settings saved</source>
        <translation>Settings saved</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message id="showFillers">
        <source>Show fillers</source>
        <translation>Show fillers</translation>
    </message>
    <message id="signedInThisSessionOnly">
        <source>Signed in until Parlonix closes</source>
        <translation>Signed in until Parlonix closes</translation>
    </message>
    <message id="signIn">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="signInCancelled">
        <source>Sign-in was cancelled.</source>
        <translation>Sign-in was cancelled.</translation>
    </message>
    <message id="signInPortInUse">
        <source>Another program is using port %1, which Parlonix needs to sign you in. Close it and try again.</source>
        <translation>Another program is using port %1, which Parlonix needs to sign you in. Close it and try again.</translation>
    </message>
    <message id="signInSecurely">
        <source>Opens your browser to sign in securely.</source>
        <translation>Opens your browser to sign in securely.</translation>
    </message>
    <message id="signInTimedOut">
        <source>Sign-in timed out. Please try again.</source>
        <translation>Sign-in timed out. Please try again.</translation>
    </message>
    <message id="signInToContinue">
        <source>Sign in to continue</source>
        <translation>Sign in to continue</translation>
    </message>
    <message id="signedIn">
        <source>Signed in</source>
        <translation>Signed in</translation>
    </message>
    <message id="signedOut">
        <source>Signed out</source>
        <translation>Signed out</translation>
    </message>
    <message id="speakerDetection">
        <source>Speaker detection</source>
        <translation>Speaker detection</translation>
    </message>
    <message id="speakerDiarization">
        <source>Speaker diarization</source>
        <translation>Speaker diarization</translation>
    </message>
    <message id="stop">
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message id="storage">
        <source>Storage</source>
        <translation>Storage</translation>
    </message>
    <message id="storageSettingsIntro">
        <source>Every recording is saved on this computer under Documents/Parlonix/Recordings, unless you pick another folder. You can also set an optional backup folder.</source>
        <translation>Every recording is saved on this computer under Documents/Parlonix/Recordings, unless you pick another folder. You can also set an optional backup folder.</translation>
    </message>
    <message id="subtitlesSrt">
        <source>Subtitles (.srt)</source>
        <translation>Subtitles (.srt)</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message id="tagCreatedSuccessfully">
        <source>Tag created successfully</source>
        <translation>Tag created successfully</translation>
    </message>
    <message id="tags">
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message id="tapToStartRecording">
        <source>Tap to start recording from your microphone</source>
        <translation>Tap to start recording from your microphone</translation>
    </message>
    <message id="theAudioFileIsMissing">
        <source>The audio file is missing.</source>
        <translation>The audio file is missing.</translation>
    </message>
    <message id="thinking">
        <source>Thinking…</source>
        <translation>Thinking…</translation>
    </message>
    <message id="thisActionIsPermanentAreYouSure">
        <source>This action is permanent. Are you sure?</source>
        <translation>This action is permanent. Are you sure?</translation>
    </message>
    <message id="thisPermanentlyDeletesTheAudioFromThis">
        <source>This permanently deletes the audio from this device.</source>
        <translation>This permanently deletes the audio from this device.</translation>
    </message>
    <message id="thisRecordingWillNotBeSaved">
        <source>This recording will not be saved.</source>
        <translation>This recording will not be saved.</translation>
    </message>
    <message id="timeLeft">
        <source>{time} left</source>
        <translation>{time} left</translation>
    </message>
    <message id="transcribe">
        <source>Transcribe</source>
        <translation>Transcribe</translation>
    </message>
    <message id="transcribing">
        <source>Transcribing</source>
        <translation>Transcribing</translation>
    </message>
    <message id="transcript">
        <source>Transcript</source>
        <translation>Transcript</translation>
    </message>
    <message id="transcriptCleared">
        <source>Transcript cleared</source>
        <translation>Transcript cleared</translation>
    </message>
    <message id="transcriptionInProgressOrNotAvailableYet">
        <source>Transcription in progress or not available yet.</source>
        <translation>Transcription in progress or not available yet.</translation>
    </message>
    <message id="transcriptionStarted">
        <source>Transcription started</source>
        <translation>Transcription started</translation>
    </message>
    <message id="translate">
        <source>Translate</source>
        <translation>Translate</translation>
    </message>
    <message id="translateTo">
        <source>Translate to</source>
        <translation>Translate to</translation>
    </message>
    <message id="translation">
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message id="translationAppearsHere">
        <source>Translation appears here</source>
        <translation>Translation appears here</translation>
    </message>
    <message id="unsupportedMediaFiles">
        <source>Only audio and video files can be transcribed: {files}</source>
        <translation>Only audio and video files can be transcribed: {files}</translation>
    </message>
    <message id="upload">
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message id="uploadAudioOrVideoFile">
        <source>Upload audio or video file</source>
        <translation>Upload audio or video file</translation>
    </message>
    <message id="uploadFailed">
        <source>Upload failed</source>
        <translation>Upload failed</translation>
    </message>
    <message id="uploadFileForTranscription">
        <source>Upload file for transcription</source>
        <translation>Upload file for transcription</translation>
    </message>
    <message id="uploadQueuePosition">
        <source>{current} of {total}</source>
        <translation>{current} of {total}</translation>
    </message>
    <message id="uploaded">
        <source>Uploaded</source>
        <translation>Uploaded</translation>
    </message>
    <message id="uploading">
        <source>Uploading…</source>
        <translation>Uploading…</translation>
    </message>
    <message id="usage">
        <source>Usage</source>
        <translation>Usage</translation>
    </message>
    <message id="usageThisMonth">
        <source>Usage this month (shared pool)</source>
        <translation>Usage this month (shared pool)</translation>
    </message>
    <message id="usageUnavailable">
        <source>Usage unavailable</source>
        <translation>Usage unavailable</translation>
    </message>
    <message id="validationError">
        <source>Validation Error</source>
        <translation>Validation Error</translation>
    </message>
    <message id="vatTaxId">
        <source>VAT / Tax ID</source>
        <translation>VAT / Tax ID</translation>
    </message>
    <message id="viewDetails">
        <source>View details</source>
        <translation>View details</translation>
    </message>
    <message id="viewedTimes" numerus="yes">
        <source>Viewed %n time(s)</source>
        <translation>
            <numerusform>Viewed %n time</numerusform>
            <numerusform>Viewed %n times</numerusform>
        </translation>
    </message>
    <message id="waitingToStart">
        <source>Waiting to start…</source>
        <translation>Waiting to start…</translation>
    </message>
    <message id="webVtt">
        <source>WebVTT (.vtt)</source>
        <translation>WebVTT (.vtt)</translation>
    </message>
    <message id="whatWouldYouLikeToKnow">
        <source>What would you like to know about this transcript?</source>
        <translation>What would you like to know about this transcript?</translation>
    </message>
    <message id="wordAddedToVocabulary">
        <source>Word added to vocabulary</source>
        <translation>Word added to vocabulary</translation>
    </message>
    <message id="wordDocument">
        <source>Word document (.docx)</source>
        <translation>Word document (.docx)</translation>
    </message>
    <message id="wordOrPhrase">
        <source>Word or phrase</source>
        <translation>Word or phrase</translation>
    </message>
    <message id="words" numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n word</numerusform>
            <numerusform>%n words</numerusform>
        </translation>
    </message>
    <message id="youLeftTheOrganization">
        <source>You left the organization</source>
        <translation>You left the organization</translation>
    </message>
    <message id="youManageBillingAndMembers">
        <source>You manage billing and members.</source>
        <translation>You manage billing and members.</translation>
    </message>
    <message id="youWillLoseAccessToSharedFolders">
        <source>You will lose access to shared folders and files.</source>
        <translation>You will lose access to shared folders and files.</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>%n file selected</numerusform>
            <numerusform>%n files selected</numerusform>
        </translation>
    </message>
    <message id="deleteFiles" numerus="yes">
        <source>Delete %n file(s)?</source>
        <translation>
            <numerusform>Delete %n file?</numerusform>
            <numerusform>Delete %n files?</numerusform>
        </translation>
    </message>
    <message id="deleteFilesPermanently" numerus="yes">
        <source>This will permanently delete %n audio file(s) and their transcriptions. This cannot be undone.</source>
        <translation>
            <numerusform>This will permanently delete %n audio file and its transcription. This cannot be undone.</numerusform>
            <numerusform>This will permanently delete %n audio files and their transcriptions. This cannot be undone.</numerusform>
        </translation>
    </message>
    <message id="filesDeleted" numerus="yes">
        <source>%n file(s) deleted</source>
        <translation>
            <numerusform>%n file deleted</numerusform>
            <numerusform>%n files deleted</numerusform>
        </translation>
    </message>
    <message id="filesNotDeleted" numerus="yes">
        <source>%n file(s) could not be deleted</source>
        <translation>
            <numerusform>%n file could not be deleted</numerusform>
            <numerusform>%n files could not be deleted</numerusform>
        </translation>
    </message>
    <message id="viewSavedRecordings" numerus="yes">
        <source>View %n saved recording(s)</source>
        <translation>
            <numerusform>View %n saved recording</numerusform>
            <numerusform>View %n saved recordings</numerusform>
        </translation>
    </message>
    <message id="transcriptsCombined">
        <source>Transcripts combined successfully</source>
        <translation>Transcripts combined successfully</translation>
    </message>
    <message id="exportedFile">
        <source>Exported {file}</source>
        <translation>Exported {file}</translation>
    </message>
    <message id="couldNotWriteFile">
        <source>Could not write {file}: {error}</source>
        <translation>Could not write {file}: {error}</translation>
    </message>
    <message id="itIsAFolder">
        <source>It is a folder</source>
        <translation>It is a folder</translation>
    </message>
    <message id="unknownError">
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
    <message id="transcriptHasNoText">
        <source>Transcript has no text to export.</source>
        <translation>Transcript has no text to export.</translation>
    </message>
    <message id="guest">
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message id="sizeOfTotal">
        <source>{sent} of {total}</source>
        <translation>{sent} of {total}</translation>
    </message>
    <message id="extractingAudio">
        <source>Extracting &amp; preparing audio and its components</source>
        <translation>Extracting &amp; preparing audio and its components</translation>
    </message>
    <message id="recBadge">
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message id="recordingTapStopToSave">
        <source>Recording… tap stop to save</source>
        <translation>Recording… tap stop to save</translation>
    </message>
    <message id="pausedResumeOrStopToSave">
        <source>Paused — resume or stop to save</source>
        <translation>Paused — resume or stop to save</translation>
    </message>
    <message id="uploadedStatus">
        <source>Uploaded</source>
        <translation>Uploaded</translation>
    </message>
    <message id="pageNotFound">
        <source>Page Not Found</source>
        <translation>Page Not Found</translation>
    </message>
    <message id="noRouteFor">
        <source>No route for {route}</source>
        <translation>No route for {route}</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="speakerNumber">
        <source>Speaker {n}</source>
        <translation>Speaker {n}</translation>
    </message>
    <message id="sharedTranscriptMailSubject">
        <source>Parlonix - shared transcript</source>
        <translation>Parlonix - shared transcript</translation>
    </message>
    <message id="microphoneInputLevel">
        <source>Microphone input level</source>
        <translation>Microphone input level</translation>
    </message>
    <message id="percentLevel" numerus="yes">
        <source>%n percent</source>
        <translation>
            <numerusform>%n percent</numerusform>
            <numerusform>%n percent</numerusform>
        </translation>
    </message>
    <message id="folderFileCount" numerus="yes">
        <source>(%n files)</source>
        <translation>
            <numerusform>(%n file)</numerusform>
            <numerusform>(%n files)</numerusform>
        </translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>Follow playback</translation>
    </message>
    <message id="unsavedChangesTitle">
        <source>Unsaved changes</source>
        <translation>Unsaved changes</translation>
    </message>
    <message id="unsavedChangesMessage">
        <source>This transcript has edits that are not saved. Save them before leaving?</source>
        <translation>This transcript has edits that are not saved. Save them before leaving?</translation>
    </message>
    <message id="translationTab">
        <source>Translation ({language})</source>
        <translation>Translation ({language})</translation>
    </message>
    <message id="couldNotOpenBrowser">
        <source>Could not open the browser to sign in.</source>
        <translation>Could not open the browser to sign in.</translation>
    </message>
    <message id="noAuthorizationCode">
        <source>No authorization code returned.</source>
        <translation>No authorization code returned.</translation>
    </message>
    <message id="tokenExchangeFailed">
        <source>Token exchange failed ({status}).</source>
        <translation>Token exchange failed ({status}).</translation>
    </message>
    <message id="profileFailed">
        <source>Could not load your profile.</source>
        <translation>Could not load your profile.</translation>
    </message>
    <message id="sessionRefreshFailed">
        <source>Session refresh failed.</source>
        <translation>Session refresh failed.</translation>
    </message>
    <message id="signInAlreadyWaiting">
        <source>A sign-in is already waiting for the browser.</source>
        <translation>A sign-in is already waiting for the browser.</translation>
    </message>
    <message id="signInPageCloseTab">
        <source>You can close this tab and return to Parlonix.</source>
        <translation>You can close this tab and return to Parlonix.</translation>
    </message>
    <message id="signInPageFailed">
        <source>Sign-in failed</source>
        <translation>Sign-in failed</translation>
    </message>
    <message id="signInPageSucceeded">
        <source>Signed in</source>
        <translation>Signed in</translation>
    </message>
    <message id="signInPageTryAgain">
        <source>Please return to Parlonix and try again.</source>
        <translation>Please return to Parlonix and try again.</translation>
    </message>
    <message id="signInFailedWith">
        <source>Sign-in failed: {error}</source>
        <translation>Sign-in failed: {error}</translation>
    </message>
    <message id="signInListenFailed">
        <source>Could not wait for the browser's answer on port {port} ({error}).</source>
        <translation>Could not wait for the browser's answer on port {port} ({error}).</translation>
    </message>
    <message id="signInNoAccessToken">
        <source>The sign-in service did not send an access token.</source>
        <translation>The sign-in service did not send an access token.</translation>
    </message>
    <message id="profileWithoutSubject">
        <source>The sign-in service sent a profile without a user ID.</source>
        <translation>The sign-in service sent a profile without a user ID.</translation>
    </message>
    <message id="cannotReadFile">
        <source>Cannot read {file}: {error}</source>
        <translation>Cannot read {file}: {error}</translation>
    </message>
    <message id="uploadCancelled">
        <source>Upload cancelled.</source>
        <translation>Upload cancelled.</translation>
    </message>
    <message id="transcriptNotFound">
        <source>Transcript not found.</source>
        <translation>Transcript not found.</translation>
    </message>
    <message id="noNameReturned">
        <source>No name returned.</source>
        <translation>No name returned.</translation>
    </message>
    <message id="micPermissionDenied">
        <source>Microphone permission denied</source>
        <translation>Microphone permission denied</translation>
    </message>
    <message id="microphoneNotOpened">
        <source>The microphone could not be opened.</source>
        <translation>The microphone could not be opened.</translation>
    </message>
    <message id="recordingKeptListUnreadable">
        <source>The recording {file} was kept on the disk, but the list of recordings cannot be loaded: {error}</source>
        <translation>The recording {file} was kept on the disk, but the list of recordings cannot be loaded: {error}</translation>
    </message>
    <message id="recordingsIndexNotKeptAside">
        <source>The recordings index {file} cannot be read, and it cannot be kept aside as {aside}; it was left as it is.</source>
        <translation>The recordings index {file} cannot be read, and it cannot be kept aside as {aside}; it was left as it is.</translation>
    </message>
    <message id="cannotCreateFolder">
        <source>Cannot create the folder {folder}.</source>
        <translation>Cannot create the folder {folder}.</translation>
    </message>
    <message id="cannotWriteRecordingsIndex">
        <source>Cannot write the recordings index {file}: {error}</source>
        <translation>Cannot write the recordings index {file}: {error}</translation>
    </message>
    <message id="cannotReadAudioFile">
        <source>Cannot read the audio file {file}: {error}</source>
        <translation>Cannot read the audio file {file}: {error}</translation>
    </message>
    <message id="audioFileTooLargeForWav">
        <source>The audio file {file} is too large for a WAV file ({size} bytes; a WAV file holds less than 4 GiB of audio).</source>
        <translation>The audio file {file} is too large for a WAV file ({size} bytes; a WAV file holds less than 4 GiB of audio).</translation>
    </message>
    <message id="cannotWriteWavFile">
        <source>Cannot write the WAV file {file}: {error}</source>
        <translation>Cannot write the WAV file {file}: {error}</translation>
    </message>
    <message id="audioFileEndedEarly">
        <source>it ended early</source>
        <translation>it ended early</translation>
    </message>
    <message id="cannotWriteRecording">
        <source>Cannot write the recording {file}: {error}</source>
        <translation>Cannot write the recording {file}: {error}</translation>
    </message>
    <message id="recordingReachedWavLimit">
        <source>The recording reached the largest size a WAV file can hold.</source>
        <translation>The recording reached the largest size a WAV file can hold.</translation>
    </message>
    <message id="backupSourceMissing">
        <source>The file to back up does not exist: {file}</source>
        <translation>The file to back up does not exist: {file}</translation>
    </message>
    <message id="backupFolderIsFile">
        <source>The backup folder is a file, not a folder: {folder}</source>
        <translation>The backup folder is a file, not a folder: {folder}</translation>
    </message>
    <message id="backupFolderNotCreated">
        <source>The backup folder could not be created: {folder}</source>
        <translation>The backup folder could not be created: {folder}</translation>
    </message>
    <message id="backupTargetIsFolder">
        <source>A folder is in the way of the backup copy: {file}</source>
        <translation>A folder is in the way of the backup copy: {file}</translation>
    </message>
    <message id="backupSourceUnreadable">
        <source>The file to back up cannot be read: {file} ({error})</source>
        <translation>The file to back up cannot be read: {file} ({error})</translation>
    </message>
    <message id="backupFolderNotWritable">
        <source>The backup folder is not writable: {folder} ({error})</source>
        <translation>The backup folder is not writable: {folder} ({error})</translation>
    </message>
    <message id="backupReadFailed">
        <source>Reading {file} failed: {error}</source>
        <translation>Reading {file} failed: {error}</translation>
    </message>
    <message id="backupWriteFailed">
        <source>Writing the backup copy {file} failed: {error}</source>
        <translation>Writing the backup copy {file} failed: {error}</translation>
    </message>
    <message id="exportTooLargeForZip">
        <source>The export is too large for a ZIP package.</source>
        <translation>The export is too large for a ZIP package.</translation>
    </message>
    <message id="unknownExportFormat">
        <source>Unknown format: {format}</source>
        <translation>Unknown format: {format}</translation>
    </message>
    <message id="untitled">
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message id="folderDefaultName">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="tagDefaultName">
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message id="recordingFallbackName">
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message id="recordingDefaultName">
        <source>Recording {date}</source>
        <translation>Recording {date}</translation>
    </message>
    <message id="aiButton">
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message id="liveSession">
        <source>Live session</source>
        <translation>Live session</translation>
    </message>
    <message id="transcriptMailSubject">
        <source>Transcript from Parlonix</source>
        <translation>Transcript from Parlonix</translation>
    </message>
    <message id="replaceWith">
        <source>Replace with</source>
        <translation>Replace with</translation>
    </message>
    <message id="matchCase">
        <source>Case</source>
        <translation>Case</translation>
    </message>
    <message id="previousMatch">
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message id="nextMatch">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message id="replaceAll">
        <source>Replace all</source>
        <translation>Replace all</translation>
    </message>
    <message id="gptTokens">
        <source>GPT tokens</source>
        <translation>GPT tokens</translation>
    </message>
    <message id="manageMembersLink">
        <source>Manage members →</source>
        <translation>Manage members →</translation>
    </message>
    <message id="ownerYou">
        <source>You</source>
        <translation>You</translation>
    </message>
    <message id="percentUsed">
        <source>{percent}% used</source>
        <translation>{percent}% used</translation>
    </message>
    <message id="orgMemberCount" numerus="yes">
        <source>%n member(s)</source>
        <translation>
            <numerusform>%n member</numerusform>
            <numerusform>%n members</numerusform>
        </translation>
    </message>
    <message id="checkingForUpdates">
        <source>Checking for updates…</source>
        <translation>Checking for updates…</translation>
    </message>
    <message id="youAreUpToDate">
        <source>You're up to date!</source>
        <translation>You're up to date!</translation>
    </message>
    <message id="upToDateDetail">
        <source>Parlonix %1 is the newest version available.</source>
        <translation>Parlonix %1 is the newest version available.</translation>
    </message>
    <message id="newVersionAvailable">
        <source>A new version of Parlonix is available!</source>
        <translation>A new version of Parlonix is available!</translation>
    </message>
    <message id="newVersionAvailableDetail">
        <source>Parlonix %1 is now available — you have %2.</source>
        <translation>Parlonix %1 is now available — you have %2.</translation>
    </message>
    <message id="updateCheckFailed">
        <source>Update check failed</source>
        <translation>Update check failed</translation>
    </message>
    <message id="updateFeedNotSet">
        <source>This build names no valid update address.</source>
        <translation>This build names no valid update address.</translation>
    </message>
    <message id="updateFeedUnreachable">
        <source>The update server could not be reached (%1).</source>
        <translation>The update server could not be reached (%1).</translation>
    </message>
    <message id="updateFeedMalformed">
        <source>The update information could not be read (%1).</source>
        <translation>The update information could not be read (%1).</translation>
    </message>
    <message id="releasedOn">
        <source>Released %1</source>
        <translation>Released %1</translation>
    </message>
    <message id="releaseNotes">
        <source>Release notes</source>
        <translation>Release notes</translation>
    </message>
    <message id="downloadUpdate">
        <source>Download update</source>
        <translation>Download update</translation>
    </message>
    <message id="softwareUpdate">
        <source>Software Update</source>
        <translation>Software Update</translation>
    </message>
    <message id="usedOfMaxMinutes">
        <source>%1 / %2 min</source>
        <translation>%1 / %2 min</translation>
    </message>
    <message id="minutesUsedThisMonth">
        <source>%1 of %2 minutes used this month</source>
        <translation>%1 of %2 minutes used this month</translation>
    </message>
    <message id="loadingEllipsis">
        <source>Loading…</source>
        <translation>Loading…</translation>
    </message>
    <message id="removeWord">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="liveAudioCantBeSaved">
        <source>Live audio can't be saved: {error}</source>
        <translation>Live audio can't be saved: {error}</translation>
    </message>
    <message id="liveAudioKeptAt">
        <source>The live recording could not be saved. Its audio is kept in {file} and becomes a recording at the next start.</source>
        <translation>The live recording could not be saved. Its audio is kept in {file} and becomes a recording at the next start.</translation>
    </message>
    <message id="liveAudioRecovered">
        <source>The audio of an unfinished live session was saved as the recording {name}.</source>
        <translation>The audio of an unfinished live session was saved as the recording {name}.</translation>
    </message>
    <message id="liveTranscriptionFailed">
        <source>Live transcription failed.</source>
        <translation>Live transcription failed.</translation>
    </message>
    <message id="microphoneStreamFailed">
        <source>Microphone stream failed.</source>
        <translation>Microphone stream failed.</translation>
    </message>
    <message id="liveConnectionLost">
        <source>Live transcription connection lost.</source>
        <translation>Live transcription connection lost.</translation>
    </message>
    <message id="liveConnectionLostBecause">
        <source>Live transcription connection lost. {error}</source>
        <translation>Live transcription connection lost. {error}</translation>
    </message>
    <message id="liveDisconnected">
        <source>Live transcription disconnected.</source>
        <translation>Live transcription disconnected.</translation>
    </message>
    <message id="translationWindows" numerus="yes">
        <source>%n window(s)</source>
        <translation>
            <numerusform>%n window</numerusform>
            <numerusform>%n windows</numerusform>
        </translation>
    </message>
    <message id="translationUsage" numerus="yes">
        <source>≈%n× usage</source>
        <translation>
            <numerusform>≈%n× usage</numerusform>
            <numerusform>≈%n× usage</numerusform>
        </translation>
    </message>
    <message id="micBusyRecordingForLive">
        <source>Recording is in progress. Stop it before starting live transcription.</source>
        <translation>Recording is in progress. Stop it before starting live transcription.</translation>
    </message>
    <message id="micBusyLiveForRecording">
        <source>Live transcription is running. Stop it before starting a recording.</source>
        <translation>Live transcription is running. Stop it before starting a recording.</translation>
    </message>
    <message id="recordingStoppedDiskFull">
        <source>The disk is full: the recording was stopped and saved up to {time}.</source>
        <translation>The disk is full: the recording was stopped and saved up to {time}.</translation>
    </message>
    <message id="recordingStoppedWriteFailed">
        <source>The recording could not be written ({error}): it was stopped and saved up to {time}.</source>
        <translation>The recording could not be written ({error}): it was stopped and saved up to {time}.</translation>
    </message>
    <message id="liveConnectTimedOut">
        <source>Could not connect to live transcription: the service did not answer within {seconds} seconds.</source>
        <translation>Could not connect to live transcription: the service did not answer within {seconds} seconds.</translation>
    </message>
    <message id="liveAudioStoppedDiskFull">
        <source>The disk is full: the audio of this live session is no longer saved (it is saved up to {time}). The transcription goes on.</source>
        <translation>The disk is full: the audio of this live session is no longer saved (it is saved up to {time}). The transcription goes on.</translation>
    </message>
    <message id="liveAudioStoppedWriteFailed">
        <source>The audio of this live session can no longer be saved ({error}); it is saved up to {time}. The transcription goes on.</source>
        <translation>The audio of this live session can no longer be saved ({error}); it is saved up to {time}. The transcription goes on.</translation>
    </message>
    <message id="microphoneCouldNotBeOpenedBecause">
        <source>The microphone could not be opened: {error}</source>
        <translation>The microphone could not be opened: {error}</translation>
    </message>
    <message id="noMicrophoneAvailable">
        <source>no microphone is available</source>
        <translation>no microphone is available</translation>
    </message>
    <message id="microphoneRefusedByAudioSystem">
        <source>the audio system could not open it (error {code})</source>
        <translation>the audio system could not open it (error {code})</translation>
    </message>
    <message id="replaceUnkeptTranscript">
        <source>The previous transcript is kept nowhere else and was not copied. Start a new one and lose it?</source>
        <translation>The previous transcript is kept nowhere else and was not copied. Start a new one and lose it?</translation>
    </message>
    <message id="startNewTranscript">
        <source>Start new</source>
        <translation>Start new</translation>
    </message>
    <message id="activityRecording">
        <source>A recording is in progress.</source>
        <translation>A recording is in progress.</translation>
    </message>
    <message id="activityLive">
        <source>Live transcription is running.</source>
        <translation>Live transcription is running.</translation>
    </message>
    <message id="quitWhileActiveTitle">
        <source>Quit Parlonix?</source>
        <translation>Quit Parlonix?</translation>
    </message>
    <message id="stopAndSave">
        <source>Stop and save</source>
        <translation>Stop and save</translation>
    </message>
    <message id="keepRunning">
        <source>Keep running</source>
        <translation>Keep running</translation>
    </message>
    <message id="quitWhileActiveBody">
        <source>{activity} Stop it and save it on this device before quitting?</source>
        <translation>{activity} Stop it and save it on this device before quitting?</translation>
    </message>
    <message id="signOutWhileActiveBody">
        <source>{activity} Signing out stops it and saves it on this device.</source>
        <translation>{activity} Signing out stops it and saves it on this device.</translation>
    </message>
    <message id="stopAndSignOut">
        <source>Stop and sign out</source>
        <translation>Stop and sign out</translation>
    </message>
</context>
</TS>
