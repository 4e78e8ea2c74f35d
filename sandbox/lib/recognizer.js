'use strict';
// Stand-in speech recognition. It does not listen to the words (a later change brings real
// offline recognition); it produces plausible meeting sentences, deterministic per seed,
// laid out over time like a streaming recogniser lays out its tokens: word pieces that
// begin a word carry a leading space, punctuation carries none, times in milliseconds,
// speaker and language labels. Where real audio is at hand, words are placed only where
// the audio is not silent.

const { rng } = require('./wav');

const NAMES = ['Anna', 'Marko', 'Luca', 'Jelena', 'Ada', 'Grace', 'Alan'];
const NOUNS = ['budget', 'roadmap', 'release', 'schedule', 'design review', 'contract', 'proposal',
  'invoice', 'upload flow', 'editor', 'export', 'customer survey', 'server latency', 'marketing plan',
  'translation feature', 'vocabulary list', 'quarterly report', 'onboarding', 'pricing page'];
const VERBS = ['review', 'finish', 'update', 'send', 'test', 'simplify', 'present', 'approve', 'check', 'ship'];
const ADJS = ['on track', 'behind', 'too expensive', 'ready', 'promising', 'unclear', 'much better', 'late'];
const DAYS = ['Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'next week', 'the end of the month'];
const PERIODS = ['week', 'month', 'quarter', 'sprint'];
const TEMPLATES = [
  '{Name} will {verb} the {noun} by {day}.',
  'We need to {verb} the {noun} before {day}.',
  'We decided to {verb} the {noun} first.',
  'We agreed that the {noun} is {adj}.',
  'Can we {verb} the {noun} this {period}?',
  'Who owns the {noun}?',
  'The {noun} is {adj}, but the {noun2} is {adj2}.',
  'I think the {noun} looks {adj}.',
  'There is a risk that the {noun} will slip.',
  'The main risk is the {noun}.',
  "Let's meet again on {day} to review the {noun}.",
  'Um, so the numbers for the {noun} are {adj}.',
  'Okay, that sounds good.',
  'Thanks, {Name}.',
  'Right, moving on to the {noun}.',
  'I will {verb} it with {Name} on {day}.',
];

function pick(rand, list) { return list[Math.floor(rand() * list.length)]; }

function makeSentence(rand) {
  const t = pick(rand, TEMPLATES);
  const noun = pick(rand, NOUNS);
  let noun2 = pick(rand, NOUNS);
  if (noun2 === noun) noun2 = NOUNS[(NOUNS.indexOf(noun) + 1) % NOUNS.length];
  return t.replace('{Name}', pick(rand, NAMES)).replace('{verb}', pick(rand, VERBS))
    .replace('{noun2}', noun2).replace('{noun}', noun).replace('{adj2}', pick(rand, ADJS))
    .replace('{adj}', pick(rand, ADJS)).replace('{day}', pick(rand, DAYS)).replace('{period}', pick(rand, PERIODS));
}

// Splits a sentence into words, each word with its trailing punctuation marks separated:
// "Thanks, Anna." -> [["Thanks", ","], ["Anna", "."]]
function sentenceWords(sentence) {
  return sentence.split(/\s+/).filter(Boolean).map((w) => {
    const m = /^(.*?)([.,?!]*)$/.exec(w);
    return { word: m[1], punct: m[2] ? m[2].split('') : [] };
  });
}

// Turns one word into the pieces a recogniser would send; longer words are sometimes cut in
// two, the second piece without a leading space.
function wordPieces(rand, word) {
  if (word.length > 4 && rand() < 0.25) {
    const cut = 1 + Math.floor(rand() * (word.length - 1));
    return [` ${word.slice(0, cut)}`, word.slice(cut)];
  }
  return [` ${word}`];
}

// Produces the recognition result for a recording of `seconds`. `voiced` (optional) is a
// speech-activity map from the audio; without it the words fill the time with natural pauses.
function generateResult({ seconds, seed, voiced, speakers = 2, language = 'en' }) {
  const rand = rng(seed);
  const endMs = Math.max(0, Math.round(seconds * 1000));
  const tokens = [];
  let speaker = 1;
  let sentencesLeft = 1 + Math.floor(rand() * 3);
  let t = 0;

  const isVoiced = (ms) => {
    if (!voiced) return true;
    const i = Math.floor(ms / voiced.windowMs);
    return i < voiced.windows.length && voiced.windows[i];
  };
  const nextVoiced = (ms) => {
    if (!voiced) return ms;
    let i = Math.ceil(ms / voiced.windowMs);
    while (i < voiced.windows.length && !voiced.windows[i]) i++;
    return i * voiced.windowMs;
  };
  // Where the run of sound that holds `ms` ends (ms itself when it is silent).
  const voicedRunEnd = (ms) => {
    if (!voiced) return endMs;
    let i = Math.floor(ms / voiced.windowMs);
    while (i < voiced.windows.length && voiced.windows[i]) i++;
    return Math.min(endMs, Math.max(ms, i * voiced.windowMs));
  };

  const push = (text, start, end) => {
    const tok = { text, start_ms: start, end_ms: end, confidence: Math.round((0.6 + rand() * 0.4) * 1000) / 1000 };
    if (speakers > 0) tok.speaker = String(speaker);
    tok.language = language;
    tokens.push(tok);
  };

  // Bounded: every pass advances t by at least 120 ms.
  while (t < endMs) {
    t = nextVoiced(t);
    if (t >= endMs) break;
    for (const { word, punct } of sentenceWords(makeSentence(rand))) {
      if (t >= endMs) break;
      // A word and its punctuation stay inside the sound they are heard in: too little sound
      // left for one moves the word to the next run of sound.
      let runEnd = voicedRunEnd(t);
      if (voiced && runEnd - t < 100) {
        t = nextVoiced(runEnd);
        if (t >= endMs) break;
        runEnd = voicedRunEnd(t);
      }
      const dur = 180 + Math.floor(rand() * 320);
      const end = Math.min(voiced ? runEnd - 40 : endMs, t + dur);
      const pieces = wordPieces(rand, word);
      if (pieces.length === 2) {
        const mid = t + Math.floor((end - t) / 2);
        push(pieces[0], t, mid);
        push(pieces[1], mid, end);
      } else {
        push(pieces[0], t, end);
      }
      for (const p of punct) push(p, end, Math.min(endMs, end + 40));
      t = Math.max(end + (punct.length ? 40 : 0), t + 120);
      t += Math.floor(rand() * 160);
      if (!isVoiced(t)) t = nextVoiced(t);
    }
    t += 250 + Math.floor(rand() * 600);
    if (--sentencesLeft <= 0 && speakers > 1) {
      speaker = speaker % speakers + 1;
      sentencesLeft = 1 + Math.floor(rand() * 4);
    }
  }
  return { tokens };
}

// The plain text of a recognition result: pieces concatenated as sent, speakers on new
// paragraphs. Used by the AI stand-ins and word counts.
function resultText(result, withSpeakers = false) {
  const toks = (result && Array.isArray(result.tokens)) ? result.tokens : [];
  let out = '';
  let last = null;
  for (const t of toks) {
    const text = typeof t.text === 'string' ? t.text : '';
    if (!text || /^<.+>$/.test(text.trim())) continue;
    const spk = t.speaker == null ? '' : String(t.speaker);
    if (withSpeakers && spk !== last && spk !== '') {
      out += `${out ? '\n\n' : ''}Speaker ${spk}: `;
      out += text.replace(/^\s+/, '');
    } else {
      out += text;
    }
    last = spk;
  }
  return out.trim();
}

function countWords(result) {
  const toks = (result && Array.isArray(result.tokens)) ? result.tokens : [];
  let n = 0;
  for (const t of toks) if (typeof t.text === 'string' && /^\s+\S/.test(t.text)) n++;
  return n;
}

// A toy word-by-word translation, good enough to tell translation tokens apart from the
// spoken ones on screen. Unknown words are kept.
const LEXICON = {
  de: { we: 'wir', need: 'müssen', to: 'zu', the: 'die', will: 'wird', by: 'bis', decided: 'beschlossen', agreed: 'vereinbart', that: 'dass', is: 'ist', can: 'können', this: 'diese', who: 'wer', owns: 'besitzt', but: 'aber', i: 'ich', think: 'denke', looks: 'sieht', there: 'es', a: 'ein', risk: 'Risiko', main: 'Haupt', meet: 'treffen', again: 'wieder', on: 'am', review: 'prüfen', okay: 'okay', sounds: 'klingt', good: 'gut', thanks: 'danke', right: 'gut', moving: 'weiter', it: 'es', with: 'mit', budget: 'Budget', week: 'Woche', next: 'nächste', month: 'Monat', first: 'zuerst', before: 'vor', and: 'und', of: 'von' },
  fr: { we: 'nous', need: 'devons', to: 'à', the: 'le', will: 'va', by: 'avant', decided: 'avons décidé', agreed: 'sommes convenus', that: 'que', is: 'est', can: 'pouvons', this: 'ce', who: 'qui', but: 'mais', i: 'je', think: 'pense', there: 'il', a: 'un', risk: 'risque', meet: 'retrouver', again: 'encore', on: 'le', review: 'revoir', okay: "d'accord", good: 'bien', thanks: 'merci', with: 'avec', budget: 'budget', week: 'semaine', next: 'prochaine', month: 'mois', first: "d'abord", and: 'et', of: 'de' },
  it: { we: 'noi', need: 'dobbiamo', to: 'a', the: 'il', will: 'farà', by: 'entro', decided: 'abbiamo deciso', that: 'che', is: 'è', can: 'possiamo', this: 'questo', who: 'chi', but: 'ma', i: 'io', think: 'penso', a: 'un', risk: 'rischio', again: 'ancora', okay: 'va bene', good: 'bene', thanks: 'grazie', with: 'con', week: 'settimana', next: 'prossima', month: 'mese', and: 'e', of: 'di' },
  sl: { we: 'mi', need: 'moramo', to: 'to', the: 'ta', will: 'bo', by: 'do', decided: 'odločili', that: 'da', is: 'je', can: 'lahko', this: 'ta', who: 'kdo', but: 'ampak', i: 'jaz', think: 'mislim', a: 'en', risk: 'tveganje', again: 'spet', okay: 'v redu', good: 'dobro', thanks: 'hvala', with: 'z', week: 'teden', next: 'naslednji', month: 'mesec', and: 'in', of: 'od' },
  es: { we: 'nosotros', need: 'necesitamos', to: 'a', the: 'el', will: 'va a', by: 'para', decided: 'decidimos', that: 'que', is: 'es', can: 'podemos', this: 'este', who: 'quién', but: 'pero', i: 'yo', think: 'creo', a: 'un', risk: 'riesgo', again: 'otra vez', okay: 'vale', good: 'bien', thanks: 'gracias', with: 'con', week: 'semana', next: 'próxima', month: 'mes', and: 'y', of: 'de' },
};

function translateWord(word, lang) {
  const lex = LEXICON[String(lang || '').toLowerCase().split('-')[0]];
  if (!lex) return word;
  const hit = lex[word.toLowerCase()];
  if (!hit) return word;
  return word[0] === word[0].toUpperCase() && word[0] !== word[0].toLowerCase()
    ? hit[0].toUpperCase() + hit.slice(1) : hit;
}

// Translates a list of original pieces (one sentence) into translation tokens for `lang`.
function translatePieces(pieces, lang) {
  // Re-join pieces into words first so split words translate as a whole.
  const words = [];
  for (const p of pieces) {
    if (/^\s/.test(p.text) || words.length === 0) words.push({ ...p, text: p.text.replace(/^\s+/, '') });
    else words[words.length - 1] = { ...words[words.length - 1], text: words[words.length - 1].text + p.text, end_ms: p.end_ms };
  }
  const out = [];
  for (const w of words) {
    const m = /^(.*?)([.,?!]*)$/.exec(w.text);
    if (m[1]) out.push({ ...w, text: ` ${translateWord(m[1], lang)}` });
    for (const c of m[2]) out.push({ ...w, text: c });
  }
  return out;
}

module.exports = { generateResult, resultText, countWords, makeSentence, sentenceWords, wordPieces, translatePieces, translateWord, LEXICON };
