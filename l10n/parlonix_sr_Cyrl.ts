<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Cyrl_RS" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="accountNotSetUp">
        <source>Your account isn't set up yet. Sign in on the web once to finish setup.</source>
        <translation>Ваш налог још није подешен. Пријавите се једном на вебу да бисте завршили подешавање.</translation>
    </message>
    <message id="actionItems">
        <source>Action Items</source>
        <translation>Задаци за извршење</translation>
    </message>
    <message id="addALanguageHint">
        <source>+ Add a language hint</source>
        <translation>+ Додај наговештај језика</translation>
    </message>
    <message id="addLanguage">
        <source>+ Add language</source>
        <translation>+ Додај језик</translation>
    </message>
    <message id="addLanguageHint">
        <source>+ Language hint</source>
        <translation>+ Наговештај језика</translation>
    </message>
    <message id="addNamesJargonAndAcronymsToImprove">
        <source>Add names, jargon, and acronyms to improve transcription accuracy.</source>
        <translation>Додајте имена, стручне изразе и скраћенице да бисте побољшали тачност транскрипције.</translation>
    </message>
    <message id="addToVocabulary">
        <source>Add to vocabulary</source>
        <translation>Додај у речник</translation>
    </message>
    <message id="addUpTo3LanguagesYouExpect">
        <source>Add up to 3 languages you expect to hear to improve accuracy.</source>
        <translation>За већу тачност наведите до 3 језика која очекујете у говору.</translation>
    </message>
    <message id="addWord">
        <source>Add word</source>
        <translation>Додај реч</translation>
    </message>
    <message id="address">
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message id="aiEmail">
        <source>AI Email</source>
        <translation>АИ е-пошта</translation>
    </message>
    <message id="aiFileRenameStarted">
        <source>AI file rename started</source>
        <translation>АИ преименовање датотеке је започето</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>Све датотеке</translation>
    </message>
    <message id="allTags">
        <source>All Tags</source>
        <translation>Све ознаке</translation>
    </message>
    <message id="alreadyInYourVocabulary">
        <source>Already in your vocabulary.</source>
        <translation>Већ постоји у вашем речнику.</translation>
    </message>
    <message id="answer">
        <source>Answer</source>
        <translation>Одговор</translation>
    </message>
    <message id="anyoneWithThisLinkCanView">
        <source>Anyone with this link can view and download the transcript. They cannot play the audio.</source>
        <translation>Свако ко има овај линк може да прегледа и преузме транскрипт, али не може да пусти звук.</translation>
    </message>
    <message id="appDefault">
        <source>Documents/Parlonix/Recordings</source>
        <translation>Документи/Parlonix/Recordings</translation>
    </message>
    <message id="ask">
        <source>Ask</source>
        <translation>Питај</translation>
    </message>
    <message id="askAQuestion">
        <source>Ask a question</source>
        <translation>Постави питање</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message id="audioFileDeleted">
        <source>Audio file deleted!</source>
        <translation>Аудио датотека је обрисана!</translation>
    </message>
    <message id="audioRecordedOnThisDeviceUploadA">
        <source>Audio recorded on this device. Upload a recording to transcribe it.</source>
        <translation>Звук снимљен на овом уређају. Отпремите снимак да бисте га транскрибовали.</translation>
    </message>
    <message id="audioVideo">
        <source>Audio &amp; video</source>
        <translation>Аудио и видео</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="backToLibrary">
        <source>Back to library</source>
        <translation>Назад у библиотеку</translation>
    </message>
    <message id="backupFolder">
        <source>Backup folder</source>
        <translation>Фасцикла за резервне копије</translation>
    </message>
    <message id="backupFolderHelp">
        <source>Optional — a copy of every recording is saved here as well.</source>
        <translation>Опционо — овде се чува и копија сваког снимка.</translation>
    </message>
    <message id="billing">
        <source>Billing</source>
        <translation>Наплата</translation>
    </message>
    <message id="billingEmail">
        <source>Billing email</source>
        <translation>Е-пошта за наплату</translation>
    </message>
    <message id="billingEmailOptional">
        <source>Billing email (optional)</source>
        <translation>Е-пошта за наплату (опционо)</translation>
    </message>
    <message id="browserDidNotOpen">
        <source>If your browser didn't open, paste this link into it</source>
        <translation>Ако се прегледач није отворио, налепите овај линк у њега</translation>
    </message>
    <message id="byPerson">
        <source>By Person</source>
        <translation>По особама</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message id="cancelInvitation">
        <source>Cancel invitation</source>
        <translation>Откажи позивницу</translation>
    </message>
    <message id="cancelInvitationQuestion">
        <source>The invitation sent to {email} will no longer let them join.</source>
        <translation>Позивница послата на {email} више неће омогућавати придруживање.</translation>
    </message>
    <message id="cantReachParlonix">
        <source>Can't reach Parlonix right now.</source>
        <translation>Parlonix тренутно није доступан.</translation>
    </message>
    <message id="checkForUpdates">
        <source>Check for updates</source>
        <translation>Провери ажурирања</translation>
    </message>
    <message id="chooseALanguage">
        <source>Choose a language</source>
        <translation>Изаберите језик</translation>
    </message>
    <message id="chooseFolder">
        <source>Choose folder</source>
        <translation>Изабери фасциклу</translation>
    </message>
    <message id="choosePlan">
        <source>Choose a plan</source>
        <translation>Изабери пакет</translation>
    </message>
    <message id="city">
        <source>City</source>
        <translation>Град</translation>
    </message>
    <message id="clickTranscribeToStart">
        <source>Click Transcribe to start transcribing.</source>
        <translation>Кликните на Транскрибуј да бисте започели транскрипцију.</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message id="collapseSidebar">
        <source>Collapse sidebar</source>
        <translation>Скупи бочну траку</translation>
    </message>
    <message id="combine">
        <source>Combine</source>
        <translation>Споји</translation>
    </message>
    <message id="connecting">
        <source>Connecting…</source>
        <translation>Повезивање…</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>Копирано у оставу</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Копирај</translation>
    </message>
    <message id="copyLink">
        <source>Copy link</source>
        <translation>Копирај линк</translation>
    </message>
    <message id="couldNotConnectToLive">
        <source>Could not connect to live transcription.</source>
        <translation>Повезивање са транскрипцијом уживо није успело.</translation>
    </message>
    <message id="couldNotPlayThisRecording">
        <source>Could not play this recording.</source>
        <translation>Овај снимак није могуће репродуковати.</translation>
    </message>
    <message id="couldNotStartRecording">
        <source>Could not start recording</source>
        <translation>Снимање није могуће започети</translation>
    </message>
    <message id="couldntLoadFolders">
        <source>Couldn't load folders</source>
        <translation>Није могуће учитати фасцикле</translation>
    </message>
    <message id="couldntLoadOrganization">
        <source>Couldn't load your organization</source>
        <translation>Није могуће учитати вашу организацију</translation>
    </message>
    <message id="couldntLoadTags">
        <source>Couldn't load tags</source>
        <translation>Није могуће учитати ознаке</translation>
    </message>
    <message id="couldntLoadVocabulary">
        <source>Couldn't load your vocabulary</source>
        <translation>Није могуће учитати ваш речник</translation>
    </message>
    <message id="couldntRefreshOrganization">
        <source>Couldn't refresh the organization</source>
        <translation>Није могуће освежити организацију</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Креирај</translation>
    </message>
    <message id="createAnOrganization">
        <source>Create an organization</source>
        <translation>Креирајте организацију</translation>
    </message>
    <message id="createNewFolder">
        <source>Create New Folder</source>
        <translation>Креирај нову фасциклу</translation>
    </message>
    <message id="createOrganization">
        <source>Create organization</source>
        <translation>Креирај организацију</translation>
    </message>
    <message id="createShareLink">
        <source>Create share link</source>
        <translation>Креирај линк за дељење</translation>
    </message>
    <message id="csvFile">
        <source>CSV (.csv)</source>
        <translation>CSV (.csv)</translation>
    </message>
    <message id="currentPlan">
        <source>Current plan</source>
        <translation>Тренутни пакет</translation>
    </message>
    <message id="dataRetention">
        <source>Data retention</source>
        <translation>Чување података</translation>
    </message>
    <message id="decisions">
        <source>Decisions</source>
        <translation>Одлуке</translation>
    </message>
    <message id="defaultMicrophone">
        <source>Default microphone</source>
        <translation>Подразумевани микрофон</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message id="deleteAudioFile">
        <source>Delete audio file?</source>
        <translation>Обрисати аудио датотеку?</translation>
    </message>
    <message id="deleteRecording">
        <source>Delete recording?</source>
        <translation>Обрисати снимак?</translation>
    </message>
    <message id="deleted2">
        <source>Deleted</source>
        <translation>Обрисано</translation>
    </message>
    <message id="demoteToMember">
        <source>Demote to Member</source>
        <translation>Врати у улогу члана</translation>
    </message>
    <message id="demotedToMember">
        <source>Demoted to Member</source>
        <translation>Враћен у улогу члана</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <translation>Одбаци</translation>
    </message>
    <message id="discardChanges">
        <source>Discard changes?</source>
        <translation>Одбацити измене?</translation>
    </message>
    <message id="discardRecording">
        <source>Discard recording?</source>
        <translation>Одбацити снимак?</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Преузми</translation>
    </message>
    <message id="downloadAudio">
        <source>Download audio</source>
        <translation>Преузми аудио</translation>
    </message>
    <message id="downloadDocx">
        <source>Download .docx</source>
        <translation>Преузми .docx</translation>
    </message>
    <message id="draftEmail">
        <source>Draft Email</source>
        <translation>Нацрт е-поште</translation>
    </message>
    <message id="dropFilesToUpload">
        <source>Drop audio or video files to upload them</source>
        <translation>Спустите аудио или видео датотеке да бисте их отпремили</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Уреди</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>Е-пошта</translation>
    </message>
    <message id="emailAiSubject">
        <source>Email AI Subject</source>
        <translation>Е-пошта са АИ насловом</translation>
    </message>
    <message id="emailsCommaOrSpaceSeparated">
        <source>emails, comma or space separated</source>
        <translation>адресе е-поште, раздвојене зарезом или размаком</translation>
    </message>
    <message id="enterAWordOrPhrase">
        <source>Enter a word or phrase</source>
        <translation>Унесите реч или фразу</translation>
    </message>
    <message id="enterFolderName">
        <source>Enter folder name</source>
        <translation>Унесите назив фасцикле</translation>
    </message>
    <message id="enterTagName">
        <source>Enter tag name</source>
        <translation>Унесите назив ознаке</translation>
    </message>
    <message id="error">
        <source>Error.</source>
        <translation>Грешка.</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message id="exportFailed">
        <source>Export failed</source>
        <translation>Извоз није успео</translation>
    </message>
    <message id="exportTranscript">
        <source>Export transcript</source>
        <translation>Извези транскрипт</translation>
    </message>
    <message id="fileMovedSuccessfully">
        <source>File moved successfully</source>
        <translation>Датотека је успешно премештена</translation>
    </message>
    <message id="fileRename">
        <source>File rename</source>
        <translation>Преименовање датотеке</translation>
    </message>
    <message id="fileRenameCompleted">
        <source>File rename completed</source>
        <translation>Преименовање датотеке је завршено</translation>
    </message>
    <message id="fileRenameCompletedSuccessfully">
        <source>File rename completed successfully</source>
        <translation>Преименовање датотеке је успешно завршено</translation>
    </message>
    <message id="fileTagsUpdated">
        <source>File tags updated</source>
        <translation>Ознаке датотеке су ажуриране</translation>
    </message>
    <message id="filesNotUploaded">
        <source>Not uploaded: {files}</source>
        <translation>Није отпремљено: {files}</translation>
    </message>
    <message id="find">
        <source>Find</source>
        <translation>Пронађи</translation>
    </message>
    <message id="fixTranscript">
        <source>Fix Transcript</source>
        <translation>Исправи транскрипт</translation>
    </message>
    <message id="folderCreatedSuccessfully">
        <source>Folder created successfully</source>
        <translation>Фасцикла је успешно креирана</translation>
    </message>
    <message id="folderName">
        <source>Folder Name</source>
        <translation>Назив фасцикле</translation>
    </message>
    <message id="freePlan">
        <source>Free plan</source>
        <translation>Бесплатни пакет</translation>
    </message>
    <message id="generateStructuredMeetingOutputs">
        <source>Generate structured meeting outputs.</source>
        <translation>Генеришите структуриране материјале са састанка.</translation>
    </message>
    <message id="generating">
        <source>Generating…</source>
        <translation>Генерисање…</translation>
    </message>
    <message id="hideFillers">
        <source>Hide fillers</source>
        <translation>Сакриј поштапалице</translation>
    </message>
    <message id="hoursMinutes">
        <source>{h}h {m}m</source>
        <translation>{h} ч {m} мин</translation>
    </message>
    <message id="htmlFile">
        <source>HTML (.html)</source>
        <translation>HTML (.html)</translation>
    </message>
    <message id="inline">
        <source>Inline</source>
        <translation>Уз текст</translation>
    </message>
    <message id="inviteCancelled">
        <source>Invite cancelled</source>
        <translation>Позивница је отказана</translation>
    </message>
    <message id="inviteMember">
        <source>Invite a member</source>
        <translation>Позови члана</translation>
    </message>
    <message id="inviteMembers">
        <source>Invite members</source>
        <translation>Позови чланове</translation>
    </message>
    <message id="inviteResent">
        <source>Invite resent</source>
        <translation>Позивница је поново послата</translation>
    </message>
    <message id="invitesSent">
        <source>Invites sent</source>
        <translation>Позивнице су послате</translation>
    </message>
    <message id="jsonFile">
        <source>JSON (.json)</source>
        <translation>JSON (.json)</translation>
    </message>
    <message id="keepAudioCloud">
        <source>Keep audio in the cloud</source>
        <translation>Чувај аудио у облаку</translation>
    </message>
    <message id="keepInvitation">
        <source>Keep invitation</source>
        <translation>Задржи позивницу</translation>
    </message>
    <message id="keepTranscriptAudioInTheCloudOr">
        <source>Keep transcript &amp; audio in the cloud, or discard after the session.</source>
        <translation>Чувајте транскрипт и аудио у облаку или их одбаците након сесије.</translation>
    </message>
    <message id="keepTranscriptCloud">
        <source>Keep transcript in the cloud</source>
        <translation>Чувај транскрипт у облаку</translation>
    </message>
    <message id="keptInTheCloud">
        <source>Kept in the cloud</source>
        <translation>Сачувано у облаку</translation>
    </message>
    <message id="keyringFailed">
        <source>Your sign-in could not be kept in the system keyring. Sign in again when you next open Parlonix.</source>
        <translation>Ваша пријава није могла да се сачува у системском привеску за кључеве. Пријавите се поново када следећи пут отворите Parlonix.</translation>
    </message>
    <message id="keyringRefused">
        <source>The system keyring refused to keep your sign-in; it may be locked. Unlock it, then sign in again.</source>
        <translation>Системски привезак за кључеве је одбио да сачува вашу пријаву; можда је закључан. Откључајте га, па се поново пријавите.</translation>
    </message>
    <message id="keyringUnavailable">
        <source>Parlonix keeps your sign-in in the system keyring, and none is running. Install and start GNOME Keyring or KWallet, then sign in again.</source>
        <translation>Parlonix чува вашу пријаву у системском привеску за кључеве, а ниједан није покренут. Инсталирајте и покрените GNOME Keyring или KWallet, па се поново пријавите.</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Језик</translation>
    </message>
    <message id="languageDetection">
        <source>Language detection</source>
        <translation>Препознавање језика</translation>
    </message>
    <message id="languageHints">
        <source>Language hints</source>
        <translation>Наговештаји језика</translation>
    </message>
    <message id="languageUpdated">
        <source>Language updated</source>
        <translation>Језик ажуриран</translation>
    </message>
    <message id="leave">
        <source>Leave</source>
        <translation>Напусти</translation>
    </message>
    <message id="leaveOrganization">
        <source>Leave organization</source>
        <translation>Напусти организацију</translation>
    </message>
    <message id="linkCopied">
        <source>Link copied</source>
        <translation>Линк је копиран</translation>
    </message>
    <message id="listeningSpeakIntoYourMicrophone">
        <source>Listening… speak into your microphone.</source>
        <translation>Слушам… говорите у микрофон.</translation>
    </message>
    <message id="loadMore">
        <source>Load more</source>
        <translation>Учитај још</translation>
    </message>
    <message id="loadingYourVocabulary">
        <source>Loading your vocabulary…</source>
        <translation>Учитавање речника…</translation>
    </message>
    <message id="loadingAudio">
        <source>Loading audio…</source>
        <translation>Учитавање звука…</translation>
    </message>
    <message id="logOutOfParlonix">
        <source>Log out of Parlonix?</source>
        <translation>Одјавити се из апликације Parlonix?</translation>
    </message>
    <message id="logout">
        <source>Logout</source>
        <translation>Одјава</translation>
    </message>
    <message id="makeAiTitle">
        <source>Make AI title</source>
        <translation>Направи АИ наслов</translation>
    </message>
    <message id="manageBilling">
        <source>Manage billing</source>
        <translation>Управљај наплатом</translation>
    </message>
    <message id="manageBillingOpensTheSecureStripePage">
        <source>Manage billing opens the secure Stripe page in your browser.</source>
        <translation>Дугме „Управљај наплатом“ отвара безбедну Stripe страницу у прегледачу.</translation>
    </message>
    <message id="manageMembers">
        <source>Manage members</source>
        <translation>Управљај члановима</translation>
    </message>
    <message id="manageTags">
        <source>Manage tags</source>
        <translation>Управљај ознакама</translation>
    </message>
    <message id="manageYourOrganizationBillingOnTheSecure">
        <source>Manage your organization billing on the secure Stripe page.</source>
        <translation>Управљајте наплатом организације на безбедној Stripe страници.</translation>
    </message>
    <message id="markerLayoutBlock">
        <source>Block</source>
        <translation>У блоковима</translation>
    </message>
    <message id="markerLayoutContinuous">
        <source>Continuous</source>
        <translation>Непрекидно</translation>
    </message>
    <message id="meetingKeypoints">
        <source>Meeting Keypoints</source>
        <translation>Кључне тачке састанка</translation>
    </message>
    <message id="meetingNotes">
        <source>Meeting Notes</source>
        <translation>Белешке са састанка</translation>
    </message>
    <message id="meetingReport">
        <source>Meeting Report</source>
        <translation>Извештај са састанка</translation>
    </message>
    <message id="meetingToolsTitle">
        <source>Meeting tools</source>
        <translation>Алати за састанке</translation>
    </message>
    <message id="memberRemoved">
        <source>Member removed</source>
        <translation>Члан је уклоњен</translation>
    </message>
    <message id="members">
        <source>Members</source>
        <translation>Чланови</translation>
    </message>
    <message id="micHearingYou">
        <source>Hearing you</source>
        <translation>Чујем вас</translation>
    </message>
    <message id="micNoInput">
        <source>No input</source>
        <translation>Нема сигнала</translation>
    </message>
    <message id="microphoneAccessIsDeniedEnableItIn">
        <source>Microphone access is denied. Enable it in system settings.</source>
        <translation>Приступ микрофону је одбијен. Омогућите га у системским подешавањима.</translation>
    </message>
    <message id="microphoneNamesAppearAfterAccessIsGranted">
        <source>Microphone names appear after access is granted once.</source>
        <translation>Називи микрофона се приказују када једном дозволите приступ.</translation>
    </message>
    <message id="minutesProcessed">
        <source>Minutes processed</source>
        <translation>Обрађени минути</translation>
    </message>
    <message id="mobileApp">
        <source>Mobile App</source>
        <translation>Мобилна апликација</translation>
    </message>
    <message id="mode">
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message id="moreActions">
        <source>More actions</source>
        <translation>Још радњи</translation>
    </message>
    <message id="moveToFolder">
        <source>Move to folder</source>
        <translation>Премести у фасциклу</translation>
    </message>
    <message id="movingFile">
        <source>Moving: {file}</source>
        <translation>Премештање: {file}</translation>
    </message>
    <message id="myTranscriptions">
        <source>My Transcriptions</source>
        <translation>Моје транскрипције</translation>
    </message>
    <message id="myVocabularyCard">
        <source>My vocabulary</source>
        <translation>Мој речник</translation>
    </message>
    <message id="nameIsRequired">
        <source>Name is required</source>
        <translation>Назив је обавезан</translation>
    </message>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>Контролна табла</translation>
    </message>
    <message id="navLiveTranslation">
        <source>Live Translation</source>
        <translation>Превод уживо</translation>
    </message>
    <message id="navOrganization">
        <source>Organization</source>
        <translation>Организација</translation>
    </message>
    <message id="navUploadFile">
        <source>Upload file</source>
        <translation>Отпреми датотеку</translation>
    </message>
    <message id="newRecording">
        <source>New recording</source>
        <translation>Нови снимак</translation>
    </message>
    <message id="newTag">
        <source>New Tag</source>
        <translation>Нова ознака</translation>
    </message>
    <message id="nextMeeting">
        <source>Next Meeting</source>
        <translation>Следећи састанак</translation>
    </message>
    <message id="noActiveSubscription">
        <source>No active subscription</source>
        <translation>Нема активне претплате</translation>
    </message>
    <message id="noAudio">
        <source>No audio</source>
        <translation>Нема звука</translation>
    </message>
    <message id="noAudioFileFound">
        <source>No audio file found</source>
        <translation>Аудио датотека није пронађена</translation>
    </message>
    <message id="noFilesMatchYourSearch">
        <source>No files match your search.</source>
        <translation>Ниједна датотека не одговара претрази.</translation>
    </message>
    <message id="noFilesYet">
        <source>No files yet.</source>
        <translation>Још нема датотека.</translation>
    </message>
    <message id="noLanguageHint">
        <source>No language hint selected</source>
        <translation>Није изабран наговештај језика</translation>
    </message>
    <message id="noMatches">
        <source>No matches</source>
        <translation>Нема резултата</translation>
    </message>
    <message id="noMicrophonesFound">
        <source>No microphones found</source>
        <translation>Није пронађен ниједан микрофон</translation>
    </message>
    <message id="noPublicLinkYet">
        <source>No public link yet. Anyone you share the link with can view and download this transcript.</source>
        <translation>Још нема јавног линка. Свако с ким поделите линк може да прегледа и преузме овај транскрипт.</translation>
    </message>
    <message id="noRecordingsYetOpenRecorder">
        <source>No recordings yet. Open the Recorder to capture your first one.</source>
        <translation>Још нема снимака. Отворите Снимач да направите први.</translation>
    </message>
    <message id="noResultReturned">
        <source>No result returned.</source>
        <translation>Није враћен ниједан резултат.</translation>
    </message>
    <message id="noTagsYet">
        <source>No tags yet.</source>
        <translation>Још нема ознака.</translation>
    </message>
    <message id="notViewedYet">
        <source>Not viewed yet</source>
        <translation>Још није прегледано</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Поново учитај</translation>
    </message>
    <message id="restoreUnsavedEditsFrom">
        <source>Restore unsaved edits from {time}</source>
        <translation>Врати несачуване измене ({time})</translation>
    </message>
    <message id="runOnSavedVersion">
        <source>Run on the saved version</source>
        <translation>Покрени на сачуваној верзији</translation>
    </message>
    <message id="saveAndRun">
        <source>Save and run</source>
        <translation>Сачувај и покрени</translation>
    </message>
    <message id="saveChangesFirst">
        <source>Save your changes first?</source>
        <translation>Прво сачувати измене?</translation>
    </message>
    <message id="saveChangesFirstMessage">
        <source>Meeting tools work on the transcript saved on the service, which does not have your latest corrections yet.</source>
        <translation>Алати за састанке раде са транскриптом сачуваним на сервису, који још нема ваше последње исправке.</translation>
    </message>
    <message id="stillTranscribing">
        <source>Still transcribing</source>
        <translation>Транскрипција је још у току</translation>
    </message>
    <message id="stillTranscribingMessage">
        <source>This recording is still being transcribed. The transcript appears here as soon as it is ready.</source>
        <translation>Овај снимак се још транскрибује. Транскрипт ће се појавити овде чим буде спреман.</translation>
    </message>
    <message id="unsavedEditsFound">
        <source>Unsaved edits found</source>
        <translation>Пронађене несачуване измене</translation>
    </message>
    <message id="unsavedEditsFoundMessage">
        <source>Parlonix closed before your edits to this transcript were saved. They were kept on this computer.</source>
        <translation>Parlonix се затворио пре него што су измене овог транскрипта сачуване. Задржане су на овом рачунару.</translation>
    </message>
    <message id="noVocabularyTermsYet">
        <source>No vocabulary terms yet.</source>
        <translation>У речнику још нема појмова.</translation>
    </message>
    <message id="notSet">
        <source>Not set</source>
        <translation>Није подешено</translation>
    </message>
    <message id="notSignedIn">
        <source>Not signed in.</source>
        <translation>Нисте пријављени.</translation>
    </message>
    <message id="nothingToCopy">
        <source>Nothing to copy</source>
        <translation>Нема ничега за копирање</translation>
    </message>
    <message id="nothingToCopyYet">
        <source>Nothing to copy yet</source>
        <translation>Још нема ничега за копирање</translation>
    </message>
    <message id="nothingToEmail">
        <source>Nothing to email</source>
        <translation>Нема ничега за слање е-поштом</translation>
    </message>
    <message id="nothingToEmailYet">
        <source>Nothing to email yet</source>
        <translation>Још нема ничега за слање е-поштом</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message id="onDevice">
        <source>On device</source>
        <translation>На уређају</translation>
    </message>
    <message id="onlyTheOwnerCanEditOrganizationSettings">
        <source>Only the owner can edit organization settings.</source>
        <translation>Само власник може да мења подешавања организације.</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message id="openInLibrary">
        <source>Open in library</source>
        <translation>Отвори у библиотеци</translation>
    </message>
    <message id="openQuestions">
        <source>Open Questions</source>
        <translation>Отворена питања</translation>
    </message>
    <message id="openingYourBrowser">
        <source>Opening your browser…</source>
        <translation>Отварање прегледача…</translation>
    </message>
    <message id="organizationCreated">
        <source>Organization created</source>
        <translation>Организација је креирана</translation>
    </message>
    <message id="organizationName">
        <source>Organization name</source>
        <translation>Назив организације</translation>
    </message>
    <message id="organizationNameIsRequired">
        <source>Organization name is required</source>
        <translation>Назив организације је обавезан</translation>
    </message>
    <message id="original">
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message id="outOfMinutes">
        <source>Out of minutes or no active subscription.</source>
        <translation>Нема више минута или нема активне претплате.</translation>
    </message>
    <message id="overview">
        <source>Overview</source>
        <translation>Преглед</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message id="pendingInvites">
        <source>Pending invites</source>
        <translation>Позивнице на чекању</translation>
    </message>
    <message id="permission">
        <source>Permission</source>
        <translation>Дозвола</translation>
    </message>
    <message id="permissionEditor">
        <source>Editor — can edit</source>
        <translation>Уредник — може да уређује</translation>
    </message>
    <message id="permissionNeeded">
        <source>Permission needed</source>
        <translation>Потребна је дозвола</translation>
    </message>
    <message id="permissionViewer">
        <source>Viewer — read &amp; download</source>
        <translation>Читалац — читање и преузимање</translation>
    </message>
    <message id="plainTextFile">
        <source>Plain text (.txt)</source>
        <translation>Обичан текст (.txt)</translation>
    </message>
    <message id="plan">
        <source>Plan</source>
        <translation>Пакет</translation>
    </message>
    <message id="playback">
        <source>Playback</source>
        <translation>Репродукција</translation>
    </message>
    <message id="pleaseEnterAFolderName">
        <source>Please enter a folder name</source>
        <translation>Унесите назив фасцикле</translation>
    </message>
    <message id="poolMinutesAndShareFoldersWithYour">
        <source>Pool minutes and share folders with your team.</source>
        <translation>Обједините минуте и делите фасцикле са својим тимом.</translation>
    </message>
    <message id="postalCode">
        <source>Postal code</source>
        <translation>Поштански број</translation>
    </message>
    <message id="pressEnterToAddMultipleInA">
        <source>Press Enter to add multiple in a row.</source>
        <translation>Притисните Enter да бисте додали више њих заредом.</translation>
    </message>
    <message id="processingOnServer">
        <source>Processing on server…</source>
        <translation>Обрада на серверу…</translation>
    </message>
    <message id="profile">
        <source>Profile</source>
        <translation>Профил</translation>
    </message>
    <message id="promoteToAdmin">
        <source>Promote to Admin</source>
        <translation>Унапреди у администратора</translation>
    </message>
    <message id="promotedToAdmin">
        <source>Promoted to Admin</source>
        <translation>Унапређен у администратора</translation>
    </message>
    <message id="publicLink">
        <source>Public link</source>
        <translation>Јавни линк</translation>
    </message>
    <message id="recordAudioOfflineItStaysOnThis">
        <source>Record audio offline. It stays on this device until you upload it for transcription.</source>
        <translation>Снимајте звук ван мреже. Остаје на овом уређају док га не отпремите на транскрипцију.</translation>
    </message>
    <message id="recordSomethingFirst">
        <source>Record something first</source>
        <translation>Прво нешто снимите</translation>
    </message>
    <message id="recordSomethingFirstMeetingToolsRunOn">
        <source>Record something first — meeting tools run on the transcript.</source>
        <translation>Прво нешто снимите — алати за састанке раде над транскриптом.</translation>
    </message>
    <message id="recorder">
        <source>Recorder</source>
        <translation>Снимач</translation>
    </message>
    <message id="recording">
        <source>Recording</source>
        <translation>Снимак</translation>
    </message>
    <message id="recordingFolder">
        <source>Recording folder</source>
        <translation>Фасцикла за снимке</translation>
    </message>
    <message id="recordingFolderHelp">
        <source>Where WAV files from live transcription and the Recorder are saved.</source>
        <translation>Где се чувају WAV датотеке из транскрипције уживо и Снимача.</translation>
    </message>
    <message id="recordings">
        <source>Recordings</source>
        <translation>Снимци</translation>
    </message>
    <message id="registrationNumber">
        <source>Registration number</source>
        <translation>Матични број</translation>
    </message>
    <message id="reloadThisTranscriptFromTheServerAnd">
        <source>Reload this transcript from the server and discard unsaved edits.</source>
        <translation>Поново учитајте овај транскрипт са сервера и одбаците несачуване измене.</translation>
    </message>
    <message id="removeFromOrganization">
        <source>Remove from organization</source>
        <translation>Уклони из организације</translation>
    </message>
    <message id="removeMember">
        <source>Remove member</source>
        <translation>Уклони члана</translation>
    </message>
    <message id="removeMemberQuestion">
        <source>{name} will lose access to the organization's shared folders and pooled minutes.</source>
        <translation>{name} губи приступ дељеним фасциклама и заједничким минутима организације.</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Преименуј</translation>
    </message>
    <message id="renameRecording">
        <source>Rename recording</source>
        <translation>Преименуј снимак</translation>
    </message>
    <message id="requestFailed">
        <source>Request failed</source>
        <translation>Захтев није успео</translation>
    </message>
    <message id="resend">
        <source>Resend</source>
        <translation>Пошаљи поново</translation>
    </message>
    <message id="reset">
        <source>Reset</source>
        <translation>Ресетуј</translation>
    </message>
    <message id="restoreFailed">
        <source>Your last session could not be restored. Please sign in again.</source>
        <translation>Последња сесија није могла да се врати. Пријавите се поново.</translation>
    </message>
    <message id="restoreOffline">
        <source>Your last session could not be restored because the sign-in service could not be reached. Check your connection, then sign in again.</source>
        <translation>Последња сесија није могла да се врати јер сервис за пријаву није доступан. Проверите везу, па се поново пријавите.</translation>
    </message>
    <message id="restoreRefused">
        <source>Your last session has ended (it may have expired or been signed out elsewhere). Please sign in again.</source>
        <translation>Ваша последња сесија је завршена (можда је истекла или је одјављена негде другде). Пријавите се поново.</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Настави</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Покушај поново</translation>
    </message>
    <message id="revoke">
        <source>Revoke</source>
        <translation>Опозови</translation>
    </message>
    <message id="revokeThisShareLinkConfirm">
        <source>Revoke this share link? Anyone who has it will lose access.</source>
        <translation>Опозвати овај линк за дељење? Свако ко га има изгубиће приступ.</translation>
    </message>
    <message id="risks">
        <source>Risks</source>
        <translation>Ризици</translation>
    </message>
    <message id="roleAdmin">
        <source>Admin</source>
        <translation>Администратор</translation>
    </message>
    <message id="roleMember">
        <source>Member</source>
        <translation>Члан</translation>
    </message>
    <message id="roleOwner">
        <source>Owner</source>
        <translation>Власник</translation>
    </message>
    <message id="rootNoFolder">
        <source>Root (No folder)</source>
        <translation>Корен (без фасцикле)</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message id="saveFailed">
        <source>Save failed</source>
        <translation>Чување није успело</translation>
    </message>
    <message id="saveSettings">
        <source>Save settings</source>
        <translation>Сачувај подешавања</translation>
    </message>
    <message id="saved">
        <source>Saved</source>
        <translation>Сачувано</translation>
    </message>
    <message id="savedFile">
        <source>Saved {file}</source>
        <translation>Сачувано {file}</translation>
    </message>
    <message id="savedRecordingsAppearUnder">
        <source>Saved recordings appear under Recordings</source>
        <translation>Сачувани снимци се приказују у одељку Снимци</translation>
    </message>
    <message id="savedToThisDevice">
        <source>Saved to this device</source>
        <translation>Сачувано на овом уређају</translation>
    </message>
    <message id="search">
        <source>Search…</source>
        <translation>Претрага…</translation>
    </message>
    <message id="searchFiles">
        <source>Search files…</source>
        <translation>Претражи датотеке…</translation>
    </message>
    <message id="selectAtLeast2FilesToCombine">
        <source>Select at least 2 files to combine</source>
        <translation>Изаберите најмање 2 датотеке за спајање</translation>
    </message>
    <message id="selectPlaceholder">
        <source>Select…</source>
        <translation>Изаберите…</translation>
    </message>
    <message id="sendInvites">
        <source>Send invites</source>
        <translation>Пошаљи позивнице</translation>
    </message>
    <message id="serviceAnswerUnreadable">
        <source>The service sent an answer that could not be read.</source>
        <translation>Сервис је послао одговор који није могуће прочитати.</translation>
    </message>
    <message id="sessionEndedSignInAgain">
        <source>Your session has ended. Please sign in again.</source>
        <translation>Ваша сесија је завршена. Пријавите се поново.</translation>
    </message>
    <message id="setTagsForFile">
        <source>Set tags for this file: {tags}</source>
        <translation>Постави ознаке за ову датотеку: {tags}</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message id="settingsSaved">
        <source>Settings saved</source>
        <translation>Подешавања су сачувана</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Подели</translation>
    </message>
    <message id="showFillers">
        <source>Show fillers</source>
        <translation>Прикажи поштапалице</translation>
    </message>
    <message id="signedInThisSessionOnly">
        <source>Signed in until Parlonix closes</source>
        <translation>Пријављени сте док се Parlonix не затвори</translation>
    </message>
    <message id="signIn">
        <source>Sign in</source>
        <translation>Пријави се</translation>
    </message>
    <message id="signInCancelled">
        <source>Sign-in was cancelled.</source>
        <translation>Пријава је отказана.</translation>
    </message>
    <message id="signInPortInUse">
        <source>Another program is using port %1, which Parlonix needs to sign you in. Close it and try again.</source>
        <translation>Други програм користи порт %1, који је потребан апликацији Parlonix за пријаву. Затворите га и покушајте поново.</translation>
    </message>
    <message id="signInSecurely">
        <source>Opens your browser to sign in securely.</source>
        <translation>Отвара се прегледач за безбедну пријаву.</translation>
    </message>
    <message id="signInTimedOut">
        <source>Sign-in timed out. Please try again.</source>
        <translation>Истекло је време за пријаву. Покушајте поново.</translation>
    </message>
    <message id="signInToContinue">
        <source>Sign in to continue</source>
        <translation>Пријавите се да наставите</translation>
    </message>
    <message id="signedIn">
        <source>Signed in</source>
        <translation>Пријављени корисник</translation>
    </message>
    <message id="signedOut">
        <source>Signed out</source>
        <translation>Одјављени сте</translation>
    </message>
    <message id="speakerDetection">
        <source>Speaker detection</source>
        <translation>Препознавање говорника</translation>
    </message>
    <message id="speakerDiarization">
        <source>Speaker diarization</source>
        <translation>Раздвајање говорника</translation>
    </message>
    <message id="stop">
        <source>STOP</source>
        <translation>СТОП</translation>
    </message>
    <message id="storage">
        <source>Storage</source>
        <translation>Складиште</translation>
    </message>
    <message id="storageSettingsIntro">
        <source>Every recording is saved on this computer under Documents/Parlonix/Recordings, unless you pick another folder. You can also set an optional backup folder.</source>
        <translation>Сваки снимак се чува на овом рачунару у фасцикли Документи/Parlonix/Recordings, осим ако изаберете другу фасциклу. Можете подесити и опциону фасциклу за резервне копије.</translation>
    </message>
    <message id="subtitlesSrt">
        <source>Subtitles (.srt)</source>
        <translation>Титлови (.srt)</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Успешно</translation>
    </message>
    <message id="tagCreatedSuccessfully">
        <source>Tag created successfully</source>
        <translation>Ознака је успешно креирана</translation>
    </message>
    <message id="tags">
        <source>Tags</source>
        <translation>Ознаке</translation>
    </message>
    <message id="tapToStartRecording">
        <source>Tap to start recording from your microphone</source>
        <translation>Кликните да бисте започели снимање са микрофона</translation>
    </message>
    <message id="theAudioFileIsMissing">
        <source>The audio file is missing.</source>
        <translation>Аудио датотека недостаје.</translation>
    </message>
    <message id="thinking">
        <source>Thinking…</source>
        <translation>Размишљам…</translation>
    </message>
    <message id="thisActionIsPermanentAreYouSure">
        <source>This action is permanent. Are you sure?</source>
        <translation>Ова радња је трајна. Да ли сте сигурни?</translation>
    </message>
    <message id="thisPermanentlyDeletesTheAudioFromThis">
        <source>This permanently deletes the audio from this device.</source>
        <translation>Звук ће бити трајно обрисан са овог уређаја.</translation>
    </message>
    <message id="thisRecordingWillNotBeSaved">
        <source>This recording will not be saved.</source>
        <translation>Овај снимак неће бити сачуван.</translation>
    </message>
    <message id="timeLeft">
        <source>{time} left</source>
        <translation>још {time}</translation>
    </message>
    <message id="transcribe">
        <source>Transcribe</source>
        <translation>Транскрибуј</translation>
    </message>
    <message id="transcribing">
        <source>Transcribing</source>
        <translation>Транскрипција у току</translation>
    </message>
    <message id="transcript">
        <source>Transcript</source>
        <translation>Транскрипт</translation>
    </message>
    <message id="transcriptCleared">
        <source>Transcript cleared</source>
        <translation>Транскрипт је обрисан</translation>
    </message>
    <message id="transcriptionInProgressOrNotAvailableYet">
        <source>Transcription in progress or not available yet.</source>
        <translation>Транскрипција је у току или још није доступна.</translation>
    </message>
    <message id="transcriptionStarted">
        <source>Transcription started</source>
        <translation>Транскрипција је започета</translation>
    </message>
    <message id="translate">
        <source>Translate</source>
        <translation>Преведи</translation>
    </message>
    <message id="translateTo">
        <source>Translate to</source>
        <translation>Преведи на</translation>
    </message>
    <message id="translation">
        <source>Translation</source>
        <translation>Превод</translation>
    </message>
    <message id="translationAppearsHere">
        <source>Translation appears here</source>
        <translation>Превод ће се појавити овде</translation>
    </message>
    <message id="unsupportedMediaFiles">
        <source>Only audio and video files can be transcribed: {files}</source>
        <translation>Могу се транскрибовати само аудио и видео датотеке: {files}</translation>
    </message>
    <message id="upload">
        <source>Upload</source>
        <translation>Отпреми</translation>
    </message>
    <message id="uploadAudioOrVideoFile">
        <source>Upload audio or video file</source>
        <translation>Отпреми аудио или видео датотеку</translation>
    </message>
    <message id="uploadFailed">
        <source>Upload failed</source>
        <translation>Отпремање није успело</translation>
    </message>
    <message id="uploadFileForTranscription">
        <source>Upload file for transcription</source>
        <translation>Отпреми датотеку на транскрипцију</translation>
    </message>
    <message id="uploadQueuePosition">
        <source>{current} of {total}</source>
        <translation>{current} од {total}</translation>
    </message>
    <message id="uploaded">
        <source>Uploaded</source>
        <translation>Отпремљено</translation>
    </message>
    <message id="uploading">
        <source>Uploading…</source>
        <translation>Отпремање…</translation>
    </message>
    <message id="usage">
        <source>Usage</source>
        <translation>Потрошња</translation>
    </message>
    <message id="usageThisMonth">
        <source>Usage this month (shared pool)</source>
        <translation>Потрошња овог месеца (заједнички фонд)</translation>
    </message>
    <message id="usageUnavailable">
        <source>Usage unavailable</source>
        <translation>Потрошња није доступна</translation>
    </message>
    <message id="validationError">
        <source>Validation Error</source>
        <translation>Грешка при валидацији</translation>
    </message>
    <message id="vatTaxId">
        <source>VAT / Tax ID</source>
        <translation>ПИБ / ПДВ број</translation>
    </message>
    <message id="viewDetails">
        <source>View details</source>
        <translation>Прикажи детаље</translation>
    </message>
    <message id="viewedTimes" numerus="yes">
        <source>Viewed %n time(s)</source>
        <translation>
            <numerusform>Прегледано %n пут</numerusform>
            <numerusform>Прегледано %n пута</numerusform>
            <numerusform>Прегледано %n пута</numerusform>
        </translation>
    </message>
    <message id="waitingToStart">
        <source>Waiting to start…</source>
        <translation>Чека се почетак…</translation>
    </message>
    <message id="webVtt">
        <source>WebVTT (.vtt)</source>
        <translation>WebVTT (.vtt)</translation>
    </message>
    <message id="whatWouldYouLikeToKnow">
        <source>What would you like to know about this transcript?</source>
        <translation>Шта бисте желели да сазнате о овом транскрипту?</translation>
    </message>
    <message id="wordAddedToVocabulary">
        <source>Word added to vocabulary</source>
        <translation>Реч је додата у речник</translation>
    </message>
    <message id="wordDocument">
        <source>Word document (.docx)</source>
        <translation>Word документ (.docx)</translation>
    </message>
    <message id="wordOrPhrase">
        <source>Word or phrase</source>
        <translation>Реч или фраза</translation>
    </message>
    <message id="words" numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n реч</numerusform>
            <numerusform>%n речи</numerusform>
            <numerusform>%n речи</numerusform>
        </translation>
    </message>
    <message id="youLeftTheOrganization">
        <source>You left the organization</source>
        <translation>Напустили сте организацију</translation>
    </message>
    <message id="youManageBillingAndMembers">
        <source>You manage billing and members.</source>
        <translation>Ви управљате наплатом и члановима.</translation>
    </message>
    <message id="youWillLoseAccessToSharedFolders">
        <source>You will lose access to shared folders and files.</source>
        <translation>Изгубићете приступ дељеним фасциклама и датотекама.</translation>
    </message>
    <message id="filesSelected" numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>%n изабрана датотека</numerusform>
            <numerusform>%n изабране датотеке</numerusform>
            <numerusform>%n изабраних датотека</numerusform>
        </translation>
    </message>
    <message id="deleteFiles" numerus="yes">
        <source>Delete %n file(s)?</source>
        <translation>
            <numerusform>Обрисати %n датотеку?</numerusform>
            <numerusform>Обрисати %n датотеке?</numerusform>
            <numerusform>Обрисати %n датотека?</numerusform>
        </translation>
    </message>
    <message id="deleteFilesPermanently" numerus="yes">
        <source>This will permanently delete %n audio file(s) and their transcriptions. This cannot be undone.</source>
        <translation>
            <numerusform>Трајно ће бити обрисана %n аудио датотека са својом транскрипцијом. Ово се не може поништити.</numerusform>
            <numerusform>Трајно ће бити обрисане %n аудио датотеке и њихове транскрипције. Ово се не може поништити.</numerusform>
            <numerusform>Трајно ће бити обрисано %n аудио датотека и њихове транскрипције. Ово се не може поништити.</numerusform>
        </translation>
    </message>
    <message id="filesDeleted" numerus="yes">
        <source>%n file(s) deleted</source>
        <translation>
            <numerusform>Обрисана %n датотека</numerusform>
            <numerusform>Обрисане %n датотеке</numerusform>
            <numerusform>Обрисано %n датотека</numerusform>
        </translation>
    </message>
    <message id="filesNotDeleted" numerus="yes">
        <source>%n file(s) could not be deleted</source>
        <translation>
            <numerusform>%n датотека није могла бити обрисана</numerusform>
            <numerusform>%n датотеке нису могле бити обрисане</numerusform>
            <numerusform>%n датотека није могло бити обрисано</numerusform>
        </translation>
    </message>
    <message id="viewSavedRecordings" numerus="yes">
        <source>View %n saved recording(s)</source>
        <translation>
            <numerusform>Прикажи %n сачуван снимак</numerusform>
            <numerusform>Прикажи %n сачувана снимка</numerusform>
            <numerusform>Прикажи %n сачуваних снимака</numerusform>
        </translation>
    </message>
    <message id="transcriptsCombined">
        <source>Transcripts combined successfully</source>
        <translation>Транскрипти су успешно спојени</translation>
    </message>
    <message id="exportedFile">
        <source>Exported {file}</source>
        <translation>Извезено {file}</translation>
    </message>
    <message id="couldNotWriteFile">
        <source>Could not write {file}: {error}</source>
        <translation>Није могуће уписати {file}: {error}</translation>
    </message>
    <message id="itIsAFolder">
        <source>It is a folder</source>
        <translation>То је фасцикла</translation>
    </message>
    <message id="unknownError">
        <source>Unknown error</source>
        <translation>Непозната грешка</translation>
    </message>
    <message id="transcriptHasNoText">
        <source>Transcript has no text to export.</source>
        <translation>Транскрипт нема текст за извоз.</translation>
    </message>
    <message id="guest">
        <source>Guest</source>
        <translation>Гост</translation>
    </message>
    <message id="sizeOfTotal">
        <source>{sent} of {total}</source>
        <translation>{sent} од {total}</translation>
    </message>
    <message id="extractingAudio">
        <source>Extracting &amp; preparing audio and its components</source>
        <translation>Издвајање и припрема аудио записа</translation>
    </message>
    <message id="recBadge">
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>Паузирано</translation>
    </message>
    <message id="ready">
        <source>Ready</source>
        <translation>Спремно</translation>
    </message>
    <message id="recordingTapStopToSave">
        <source>Recording… tap stop to save</source>
        <translation>Снимање… кликните стоп да сачувате</translation>
    </message>
    <message id="pausedResumeOrStopToSave">
        <source>Paused — resume or stop to save</source>
        <translation>Паузирано — наставите или кликните стоп да сачувате</translation>
    </message>
    <message id="uploadedStatus">
        <source>Uploaded</source>
        <translation>Отпремљено</translation>
    </message>
    <message id="pageNotFound">
        <source>Page Not Found</source>
        <translation>Страница није пронађена</translation>
    </message>
    <message id="noRouteFor">
        <source>No route for {route}</source>
        <translation>Нема странице за {route}</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Почетна</translation>
    </message>
    <message id="speakerNumber">
        <source>Speaker {n}</source>
        <translation>Говорник {n}</translation>
    </message>
    <message id="sharedTranscriptMailSubject">
        <source>Parlonix - shared transcript</source>
        <translation>Parlonix - подељени транскрипт</translation>
    </message>
    <message id="microphoneInputLevel">
        <source>Microphone input level</source>
        <translation>Ниво улаза микрофона</translation>
    </message>
    <message id="percentLevel" numerus="yes">
        <source>%n percent</source>
        <translation>
            <numerusform>%n проценат</numerusform>
            <numerusform>%n процента</numerusform>
            <numerusform>%n процената</numerusform>
        </translation>
    </message>
    <message id="folderFileCount" numerus="yes">
        <source>(%n files)</source>
        <translation>
            <numerusform>(%n датотека)</numerusform>
            <numerusform>(%n датотеке)</numerusform>
            <numerusform>(%n датотека)</numerusform>
        </translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Понови</translation>
    </message>
    <message id="followPlayback">
        <source>Follow playback</source>
        <translation>Прати репродукцију</translation>
    </message>
    <message id="unsavedChangesTitle">
        <source>Unsaved changes</source>
        <translation>Несачуване измене</translation>
    </message>
    <message id="unsavedChangesMessage">
        <source>This transcript has edits that are not saved. Save them before leaving?</source>
        <translation>Овај транскрипт има несачуване измене. Сачувати их пре изласка?</translation>
    </message>
    <message id="translationTab">
        <source>Translation ({language})</source>
        <translation>Превод ({language})</translation>
    </message>
    <message id="couldNotOpenBrowser">
        <source>Could not open the browser to sign in.</source>
        <translation>Није могуће отворити прегледач за пријаву.</translation>
    </message>
    <message id="noAuthorizationCode">
        <source>No authorization code returned.</source>
        <translation>Ауторизациони код није примљен.</translation>
    </message>
    <message id="tokenExchangeFailed">
        <source>Token exchange failed ({status}).</source>
        <translation>Размена токена није успела ({status}).</translation>
    </message>
    <message id="profileFailed">
        <source>Could not load your profile.</source>
        <translation>Није могуће учитати ваш профил.</translation>
    </message>
    <message id="sessionRefreshFailed">
        <source>Session refresh failed.</source>
        <translation>Обнављање сесије није успело.</translation>
    </message>
    <message id="signInAlreadyWaiting">
        <source>A sign-in is already waiting for the browser.</source>
        <translation>Пријава већ чека на прегледач.</translation>
    </message>
    <message id="signInPageCloseTab">
        <source>You can close this tab and return to Parlonix.</source>
        <translation>Можете да затворите ову картицу и вратите се у Parlonix.</translation>
    </message>
    <message id="signInPageFailed">
        <source>Sign-in failed</source>
        <translation>Пријава није успела</translation>
    </message>
    <message id="signInPageSucceeded">
        <source>Signed in</source>
        <translation>Пријава је успела</translation>
    </message>
    <message id="signInPageTryAgain">
        <source>Please return to Parlonix and try again.</source>
        <translation>Вратите се у Parlonix и покушајте поново.</translation>
    </message>
    <message id="signInFailedWith">
        <source>Sign-in failed: {error}</source>
        <translation>Пријава није успела: {error}</translation>
    </message>
    <message id="signInListenFailed">
        <source>Could not wait for the browser's answer on port {port} ({error}).</source>
        <translation>Није могуће чекати одговор прегледача на порту {port} ({error}).</translation>
    </message>
    <message id="signInNoAccessToken">
        <source>The sign-in service did not send an access token.</source>
        <translation>Сервис за пријаву није послао приступни токен.</translation>
    </message>
    <message id="profileWithoutSubject">
        <source>The sign-in service sent a profile without a user ID.</source>
        <translation>Сервис за пријаву је послао профил без ИД-ја корисника.</translation>
    </message>
    <message id="cannotReadFile">
        <source>Cannot read {file}: {error}</source>
        <translation>Није могуће прочитати {file}: {error}</translation>
    </message>
    <message id="uploadCancelled">
        <source>Upload cancelled.</source>
        <translation>Отпремање је отказано.</translation>
    </message>
    <message id="transcriptNotFound">
        <source>Transcript not found.</source>
        <translation>Транскрипт није пронађен.</translation>
    </message>
    <message id="noNameReturned">
        <source>No name returned.</source>
        <translation>Назив није примљен.</translation>
    </message>
    <message id="micPermissionDenied">
        <source>Microphone permission denied</source>
        <translation>Приступ микрофону је одбијен</translation>
    </message>
    <message id="microphoneNotOpened">
        <source>The microphone could not be opened.</source>
        <translation>Није могуће отворити микрофон.</translation>
    </message>
    <message id="recordingKeptListUnreadable">
        <source>The recording {file} was kept on the disk, but the list of recordings cannot be loaded: {error}</source>
        <translation>Снимак {file} је сачуван на диску, али списак снимака не може да се учита: {error}</translation>
    </message>
    <message id="recordingsIndexNotKeptAside">
        <source>The recordings index {file} cannot be read, and it cannot be kept aside as {aside}; it was left as it is.</source>
        <translation>Индекс снимака {file} не може да се прочита, а не може ни да се склони као {aside}; остављен је какав јесте.</translation>
    </message>
    <message id="cannotCreateFolder">
        <source>Cannot create the folder {folder}.</source>
        <translation>Није могуће направити фасциклу {folder}.</translation>
    </message>
    <message id="cannotWriteRecordingsIndex">
        <source>Cannot write the recordings index {file}: {error}</source>
        <translation>Није могуће уписати индекс снимака {file}: {error}</translation>
    </message>
    <message id="cannotReadAudioFile">
        <source>Cannot read the audio file {file}: {error}</source>
        <translation>Није могуће прочитати аудио датотеку {file}: {error}</translation>
    </message>
    <message id="audioFileTooLargeForWav">
        <source>The audio file {file} is too large for a WAV file ({size} bytes; a WAV file holds less than 4 GiB of audio).</source>
        <translation>Аудио датотека {file} је превелика за WAV датотеку ({size} B; WAV датотека може да садржи мање од 4 GiB звука).</translation>
    </message>
    <message id="cannotWriteWavFile">
        <source>Cannot write the WAV file {file}: {error}</source>
        <translation>Није могуће уписати WAV датотеку {file}: {error}</translation>
    </message>
    <message id="audioFileEndedEarly">
        <source>it ended early</source>
        <translation>прерано се завршила</translation>
    </message>
    <message id="cannotWriteRecording">
        <source>Cannot write the recording {file}: {error}</source>
        <translation>Није могуће уписати снимак {file}: {error}</translation>
    </message>
    <message id="recordingReachedWavLimit">
        <source>The recording reached the largest size a WAV file can hold.</source>
        <translation>Снимак је достигао највећу величину коју WAV датотека може да садржи.</translation>
    </message>
    <message id="backupSourceMissing">
        <source>The file to back up does not exist: {file}</source>
        <translation>Датотека за резервну копију не постоји: {file}</translation>
    </message>
    <message id="backupFolderIsFile">
        <source>The backup folder is a file, not a folder: {folder}</source>
        <translation>Фасцикла за резервне копије је датотека, а не фасцикла: {folder}</translation>
    </message>
    <message id="backupFolderNotCreated">
        <source>The backup folder could not be created: {folder}</source>
        <translation>Није могуће направити фасциклу за резервне копије: {folder}</translation>
    </message>
    <message id="backupTargetIsFolder">
        <source>A folder is in the way of the backup copy: {file}</source>
        <translation>Резервна копија не може да се направи јер је на њеном месту фасцикла: {file}</translation>
    </message>
    <message id="backupSourceUnreadable">
        <source>The file to back up cannot be read: {file} ({error})</source>
        <translation>Датотека за резервну копију не може да се прочита: {file} ({error})</translation>
    </message>
    <message id="backupFolderNotWritable">
        <source>The backup folder is not writable: {folder} ({error})</source>
        <translation>У фасциклу за резервне копије не може да се уписује: {folder} ({error})</translation>
    </message>
    <message id="backupReadFailed">
        <source>Reading {file} failed: {error}</source>
        <translation>Читање датотеке {file} није успело: {error}</translation>
    </message>
    <message id="backupWriteFailed">
        <source>Writing the backup copy {file} failed: {error}</source>
        <translation>Уписивање резервне копије {file} није успело: {error}</translation>
    </message>
    <message id="exportTooLargeForZip">
        <source>The export is too large for a ZIP package.</source>
        <translation>Извоз је превелик за ZIP пакет.</translation>
    </message>
    <message id="unknownExportFormat">
        <source>Unknown format: {format}</source>
        <translation>Непознат формат: {format}</translation>
    </message>
    <message id="untitled">
        <source>Untitled</source>
        <translation>Без наслова</translation>
    </message>
    <message id="folderDefaultName">
        <source>Folder</source>
        <translation>Фасцикла</translation>
    </message>
    <message id="tagDefaultName">
        <source>Tag</source>
        <translation>Ознака</translation>
    </message>
    <message id="recordingFallbackName">
        <source>Recording</source>
        <translation>Снимак</translation>
    </message>
    <message id="recordingDefaultName">
        <source>Recording {date}</source>
        <translation>Снимак {date}</translation>
    </message>
    <message id="aiButton">
        <source>AI</source>
        <translation>АИ</translation>
    </message>
    <message id="liveSession">
        <source>Live session</source>
        <translation>Сесија уживо</translation>
    </message>
    <message id="transcriptMailSubject">
        <source>Transcript from Parlonix</source>
        <translation>Транскрипт из апликације Parlonix</translation>
    </message>
    <message id="replaceWith">
        <source>Replace with</source>
        <translation>Замени са</translation>
    </message>
    <message id="matchCase">
        <source>Case</source>
        <translation>Велика слова</translation>
    </message>
    <message id="previousMatch">
        <source>Previous</source>
        <translation>Претходни</translation>
    </message>
    <message id="nextMatch">
        <source>Next</source>
        <translation>Следећи</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>Замени</translation>
    </message>
    <message id="replaceAll">
        <source>Replace all</source>
        <translation>Замени све</translation>
    </message>
    <message id="gptTokens">
        <source>GPT tokens</source>
        <translation>ГПТ токени</translation>
    </message>
    <message id="manageMembersLink">
        <source>Manage members →</source>
        <translation>Управљај члановима →</translation>
    </message>
    <message id="ownerYou">
        <source>You</source>
        <translation>Ви</translation>
    </message>
    <message id="percentUsed">
        <source>{percent}% used</source>
        <translation>Искоришћено: {percent}%</translation>
    </message>
    <message id="orgMemberCount" numerus="yes">
        <source>%n member(s)</source>
        <translation>
            <numerusform>%n члан</numerusform>
            <numerusform>%n члана</numerusform>
            <numerusform>%n чланова</numerusform>
        </translation>
    </message>
    <message id="checkingForUpdates">
        <source>Checking for updates…</source>
        <translation>Траже се ажурирања…</translation>
    </message>
    <message id="youAreUpToDate">
        <source>You're up to date!</source>
        <translation>Имате најновију верзију!</translation>
    </message>
    <message id="upToDateDetail">
        <source>Parlonix %1 is the newest version available.</source>
        <translation>Parlonix %1 је најновија доступна верзија.</translation>
    </message>
    <message id="newVersionAvailable">
        <source>A new version of Parlonix is available!</source>
        <translation>Доступна је нова верзија програма Parlonix!</translation>
    </message>
    <message id="newVersionAvailableDetail">
        <source>Parlonix %1 is now available — you have %2.</source>
        <translation>Parlonix %1 је сада доступан – ви имате %2.</translation>
    </message>
    <message id="updateCheckFailed">
        <source>Update check failed</source>
        <translation>Провера ажурирања није успела</translation>
    </message>
    <message id="updateFeedNotSet">
        <source>This build names no valid update address.</source>
        <translation>Ова верзија нема исправну адресу за ажурирања.</translation>
    </message>
    <message id="updateFeedUnreachable">
        <source>The update server could not be reached (%1).</source>
        <translation>Сервер за ажурирања није доступан (%1).</translation>
    </message>
    <message id="updateFeedMalformed">
        <source>The update information could not be read (%1).</source>
        <translation>Подаци о ажурирањима не могу да се прочитају (%1).</translation>
    </message>
    <message id="releasedOn">
        <source>Released %1</source>
        <translation>Објављено: %1</translation>
    </message>
    <message id="releaseNotes">
        <source>Release notes</source>
        <translation>Белешке о издању</translation>
    </message>
    <message id="downloadUpdate">
        <source>Download update</source>
        <translation>Преузми ажурирање</translation>
    </message>
    <message id="softwareUpdate">
        <source>Software Update</source>
        <translation>Ажурирање програма</translation>
    </message>
    <message id="usedOfMaxMinutes">
        <source>%1 / %2 min</source>
        <translation>%1 / %2 мин</translation>
    </message>
    <message id="minutesUsedThisMonth">
        <source>%1 of %2 minutes used this month</source>
        <translation>Искоришћено минута овог месеца: %1 од %2</translation>
    </message>
    <message id="loadingEllipsis">
        <source>Loading…</source>
        <translation>Учитавање…</translation>
    </message>
    <message id="removeWord">
        <source>Remove</source>
        <translation>Уклони</translation>
    </message>
    <message id="liveAudioCantBeSaved">
        <source>Live audio can't be saved: {error}</source>
        <translation>Звук уживо не може да се сачува: {error}</translation>
    </message>
    <message id="liveAudioKeptAt">
        <source>The live recording could not be saved. Its audio is kept in {file} and becomes a recording at the next start.</source>
        <translation>Снимак уживо није могао да се сачува. Његов звук је сачуван у {file} и постаће снимак при следећем покретању.</translation>
    </message>
    <message id="liveAudioRecovered">
        <source>The audio of an unfinished live session was saved as the recording {name}.</source>
        <translation>Звук незавршене сесије уживо сачуван је као снимак {name}.</translation>
    </message>
    <message id="liveTranscriptionFailed">
        <source>Live transcription failed.</source>
        <translation>Транскрипција уживо није успела.</translation>
    </message>
    <message id="microphoneStreamFailed">
        <source>Microphone stream failed.</source>
        <translation>Ток микрофона је прекинут.</translation>
    </message>
    <message id="liveConnectionLost">
        <source>Live transcription connection lost.</source>
        <translation>Веза са транскрипцијом уживо је изгубљена.</translation>
    </message>
    <message id="liveConnectionLostBecause">
        <source>Live transcription connection lost. {error}</source>
        <translation>Веза са транскрипцијом уживо је изгубљена. {error}</translation>
    </message>
    <message id="liveDisconnected">
        <source>Live transcription disconnected.</source>
        <translation>Транскрипција уживо је прекинута.</translation>
    </message>
    <message id="translationWindows" numerus="yes">
        <source>%n window(s)</source>
        <translation>
            <numerusform>%n прозор</numerusform>
            <numerusform>%n прозора</numerusform>
            <numerusform>%n прозора</numerusform>
        </translation>
    </message>
    <message id="translationUsage" numerus="yes">
        <source>≈%n× usage</source>
        <translation>
            <numerusform>≈%n× потрошње</numerusform>
            <numerusform>≈%n× потрошње</numerusform>
            <numerusform>≈%n× потрошње</numerusform>
        </translation>
    </message>
    <message id="micBusyRecordingForLive">
        <source>Recording is in progress. Stop it before starting live transcription.</source>
        <translation>Снимање је у току. Зауставите га пре него што покренете транскрипцију уживо.</translation>
    </message>
    <message id="micBusyLiveForRecording">
        <source>Live transcription is running. Stop it before starting a recording.</source>
        <translation>Транскрипција уживо је у току. Зауставите је пре него што покренете снимање.</translation>
    </message>
    <message id="recordingStoppedDiskFull">
        <source>The disk is full: the recording was stopped and saved up to {time}.</source>
        <translation>Диск је пун: снимање је заустављено и сачувано до {time}.</translation>
    </message>
    <message id="recordingStoppedWriteFailed">
        <source>The recording could not be written ({error}): it was stopped and saved up to {time}.</source>
        <translation>Снимак није могао да се упише ({error}): снимање је заустављено и сачувано до {time}.</translation>
    </message>
    <message id="liveConnectTimedOut">
        <source>Could not connect to live transcription: the service did not answer within {seconds} seconds.</source>
        <translation>Повезивање са транскрипцијом уживо није успело: сервис није одговорио у року од {seconds} секунди.</translation>
    </message>
    <message id="liveAudioStoppedDiskFull">
        <source>The disk is full: the audio of this live session is no longer saved (it is saved up to {time}). The transcription goes on.</source>
        <translation>Диск је пун: звук ове сесије уживо се више не чува (сачуван је до {time}). Транскрипција се наставља.</translation>
    </message>
    <message id="liveAudioStoppedWriteFailed">
        <source>The audio of this live session can no longer be saved ({error}); it is saved up to {time}. The transcription goes on.</source>
        <translation>Звук ове сесије уживо више не може да се чува ({error}); сачуван је до {time}. Транскрипција се наставља.</translation>
    </message>
    <message id="microphoneCouldNotBeOpenedBecause">
        <source>The microphone could not be opened: {error}</source>
        <translation>Микрофон није могао да се отвори: {error}</translation>
    </message>
    <message id="noMicrophoneAvailable">
        <source>no microphone is available</source>
        <translation>ниједан микрофон није доступан</translation>
    </message>
    <message id="microphoneRefusedByAudioSystem">
        <source>the audio system could not open it (error {code})</source>
        <translation>аудио систем није успео да га отвори (грешка {code})</translation>
    </message>
    <message id="replaceUnkeptTranscript">
        <source>The previous transcript is kept nowhere else and was not copied. Start a new one and lose it?</source>
        <translation>Претходни транскрипт није сачуван нигде другде и није копиран. Покренути нови и изгубити га?</translation>
    </message>
    <message id="startNewTranscript">
        <source>Start new</source>
        <translation>Покрени нови</translation>
    </message>
    <message id="activityRecording">
        <source>A recording is in progress.</source>
        <translation>Снимање је у току.</translation>
    </message>
    <message id="activityLive">
        <source>Live transcription is running.</source>
        <translation>Транскрипција уживо је у току.</translation>
    </message>
    <message id="quitWhileActiveTitle">
        <source>Quit Parlonix?</source>
        <translation>Затворити Parlonix?</translation>
    </message>
    <message id="stopAndSave">
        <source>Stop and save</source>
        <translation>Заустави и сачувај</translation>
    </message>
    <message id="keepRunning">
        <source>Keep running</source>
        <translation>Настави</translation>
    </message>
    <message id="quitWhileActiveBody">
        <source>{activity} Stop it and save it on this device before quitting?</source>
        <translation>{activity} Зауставити и сачувати на овом уређају пре изласка?</translation>
    </message>
    <message id="signOutWhileActiveBody">
        <source>{activity} Signing out stops it and saves it on this device.</source>
        <translation>{activity} Одјављивање га зауставља и чува на овом уређају.</translation>
    </message>
    <message id="stopAndSignOut">
        <source>Stop and sign out</source>
        <translation>Заустави и одјави се</translation>
    </message>
</context>
</TS>
