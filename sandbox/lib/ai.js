'use strict';
// Stand-ins for the AI meeting tools. They are extractive and deterministic: each tool
// picks sentences of the transcript by simple cues ("will", "decided", a question mark,
// "risk", ...) and lays them out like the real tool would. Every answer says it is a
// sandbox stand-in, so nobody mistakes it for a model's output.

const { translateWord } = require('./recognizer');

const NOTE = '(Sandbox stand-in: extracted from the transcript, not written by a language model.)';

const TOOLS = {
  translate: 'Translation',
  meeting_notes: 'Meeting Notes',
  meeting_report: 'Meeting Report',
  meeting_keypoints: 'Meeting Keypoints',
  meeting_action_items: 'Action Items',
  meeting_decisions: 'Decisions',
  meeting_open_questions: 'Open Questions',
  meeting_by_person: 'By Person',
  meeting_email: 'Draft Email',
  meeting_risks: 'Risks',
  meeting_next_meeting: 'Next Meeting',
  meeting_fix_transcript: 'Fixed Transcript',
};

const STOP = new Set('the a an and or but to of in on at for with is are was were be been it this that we i you they he she so um uh okay right thanks can who will need there by as let us our your my me do does did have has had not no yes then than from about into up out if what when how which'.split(' '));

// Splits text (possibly with "Speaker N:" paragraph heads) into sentences with speakers.
function sentences(text) {
  const out = [];
  for (const para of String(text).split(/\n\s*\n/)) {
    const m = /^\s*(?:S(\S+)\s*(?:\[[A-Z-]+\])?\s{2}|(Speaker \S+|[^:\n]{1,40}):\s)/.exec(para);
    const speaker = m ? (m[1] ? `Speaker ${m[1]}` : m[2]) : '';
    const body = m ? para.slice(m[0].length) : para;
    for (const s of body.split(/(?<=[.?!])\s+/)) {
      const t = s.replace(/\s+/g, ' ').trim();
      if (t) out.push({ speaker, text: t });
    }
  }
  return out;
}

function uniqueBy(list, key, limit) {
  const seen = new Set();
  const out = [];
  for (const x of list) {
    const k = key(x).toLowerCase();
    if (seen.has(k)) continue;
    seen.add(k);
    out.push(x);
    if (out.length >= limit) break;
  }
  return out;
}

// Topics: words that follow "the" (nouns, mostly), by frequency; plain frequent words
// when there are none.
const NOT_TOPICS = new Set(['end', 'numbers', 'main', 'next', 'first', 'same', 'other', 'way']);
function keywords(sents, n = 6) {
  const freq = new Map();
  const plain = new Map();
  for (const s of sents) {
    const lower = s.text.toLowerCase();
    for (const m of lower.matchAll(/\bthe ([a-zà-žäöü][a-zà-žäöü'-]{2,})/g)) {
      if (!STOP.has(m[1]) && !NOT_TOPICS.has(m[1])) freq.set(m[1], (freq.get(m[1]) || 0) + 1);
    }
    for (const w of lower.match(/[a-zà-žäöü][a-zà-žäöü'-]{2,}/g) || []) {
      if (!STOP.has(w)) plain.set(w, (plain.get(w) || 0) + 1);
    }
  }
  const rank = (m) => [...m.entries()].sort((a, b) => b[1] - a[1] || a[0].localeCompare(b[0])).map(([w]) => w);
  const out = rank(freq);
  return (out.length ? out : rank(plain)).slice(0, n);
}

const bullets = (list, empty) => (list.length ? list.map((s) => `- ${s.speaker ? `${s.speaker}: ` : ''}${s.text}`).join('\n') : `- ${empty}`);

function pickBy(sents, re, limit = 8) {
  return uniqueBy(sents.filter((s) => re.test(s.text)), (s) => s.text, limit);
}

function titleFrom(text) {
  const kw = keywords(sentences(text), 3);
  if (!kw.length) return 'Untitled recording';
  const cap = (w) => w[0].toUpperCase() + w.slice(1);
  if (kw.length === 1) return `${cap(kw[0])} discussion`;
  return `${cap(kw.slice(0, -1).join(', '))} and ${kw[kw.length - 1]}`;
}

function translateText(text, lang) {
  return String(text).split(/(\s+)/).map((part) => {
    const m = /^([A-Za-zÀ-ž']+)([.,?!]*)$/.exec(part);
    return m ? translateWord(m[1], lang) + m[2] : part;
  }).join('');
}

// Returns { title, text } for a tool, or throws an Error with a user-facing message.
function runTool(toolKey, text, { targetLanguage, languageName } = {}) {
  const sents = sentences(text);
  const kw = keywords(sents);
  const actions = pickBy(sents, /\b(will|need to|should|let's|going to)\b/i);
  const decisions = pickBy(sents, /\b(decided|agreed|approve|we'll go with)\b/i);
  const questions = pickBy(sents, /\?$/);
  const risks = pickBy(sents, /\b(risk|slip|late|behind|expensive|unclear|blocker)\b/i);
  const next = pickBy(sents, /\b(meet again|next week|next meeting|follow up|monday|tuesday|wednesday|thursday|friday)\b/i, 4);
  const first = uniqueBy(sents.filter((s) => s.text.split(' ').length >= 5), (s) => s.text, 5);
  const title = TOOLS[toolKey];
  switch (toolKey) {
    case 'translate': {
      const lang = languageName || targetLanguage;
      const body = sents.length
        ? String(text).split(/\n\s*\n/).map((p) => translateText(p, targetLanguage)).join('\n\n')
        : '';
      return { title: `${title} (${lang})`, text: body ? `${body}\n\n${NOTE}` : '' };
    }
    case 'meeting_notes':
      return { title, text: `Topics: ${kw.join(', ') || '—'}\n\nHighlights:\n${bullets(first, 'Nothing stood out.')}\n\nAction items:\n${bullets(actions.slice(0, 5), 'None recorded.')}\n\n${NOTE}` };
    case 'meeting_report':
      return { title, text: `Summary\nThe meeting covered ${kw.slice(0, 4).join(', ') || 'no clear topic'} in ${sents.length} statements.\n\nDiscussion\n${bullets(first, 'No discussion recorded.')}\n\nDecisions\n${bullets(decisions, 'No decisions recorded.')}\n\nNext steps\n${bullets(actions.slice(0, 5), 'None recorded.')}\n\n${NOTE}` };
    case 'meeting_keypoints':
      return { title, text: `${bullets(uniqueBy([...decisions, ...first, ...actions], (s) => s.text, 7), 'No key points found.')}\n\n${NOTE}` };
    case 'meeting_action_items':
      return { title, text: `${bullets(actions, 'No action items found.')}\n\n${NOTE}` };
    case 'meeting_decisions':
      return { title, text: `${bullets(decisions, 'No decisions found.')}\n\n${NOTE}` };
    case 'meeting_open_questions':
      return { title, text: `${bullets(questions, 'No open questions found.')}\n\n${NOTE}` };
    case 'meeting_by_person': {
      const people = [...new Set(sents.map((s) => s.speaker || 'Unlabelled speaker'))].slice(0, 8);
      const parts = people.map((p) => {
        const theirs = sents.filter((s) => (s.speaker || 'Unlabelled speaker') === p);
        return `${p} (${theirs.length} statements)\n${bullets(uniqueBy(theirs, (s) => s.text, 3).map((s) => ({ ...s, speaker: '' })), '—')}`;
      });
      return { title, text: `${parts.join('\n\n') || 'Nobody spoke.'}\n\n${NOTE}` };
    }
    case 'meeting_email':
      return { title, text: `Subject: ${titleFrom(text)}\n\nHi all,\n\nthanks for today's meeting. We talked about ${kw.slice(0, 3).join(', ') || 'several topics'}.\n\nAgreed next steps:\n${bullets(actions.slice(0, 5).map((s) => ({ ...s, speaker: '' })), 'None recorded.')}\n\nBest regards\n\n${NOTE}` };
    case 'meeting_risks':
      return { title, text: `${bullets(risks, 'No risks mentioned.')}\n\n${NOTE}` };
    case 'meeting_next_meeting':
      return { title, text: `Proposed agenda:\n${bullets(uniqueBy([...questions, ...actions], (s) => s.text, 5).map((s) => ({ ...s, speaker: '' })), 'Review open items.')}\n\nMentioned dates and follow-ups:\n${bullets(next, 'None mentioned.')}\n\n${NOTE}` };
    case 'meeting_fix_transcript': {
      const fixed = sents.filter((s) => !/^(um|uh|erm|hmm)[,.]?$/i.test(s.text))
        .map((s) => ({ ...s, text: s.text.replace(/\b(um|uh|erm|hmm),?\s*/gi, '').replace(/^\w/, (c) => c.toUpperCase()) }));
      return { title, text: fixed.length ? `${fixed.map((s) => `${s.speaker ? `${s.speaker}: ` : ''}${s.text}`).join('\n')}\n\n${NOTE}` : '' };
    }
    default:
      return null;
  }
}

function answerQuestion(question, text) {
  const sents = sentences(text);
  const q = new Set((String(question).toLowerCase().match(/[a-zà-žäöü]{3,}/g) || []).filter((w) => !STOP.has(w)));
  const scored = sents.map((s, i) => {
    const words = s.text.toLowerCase().match(/[a-zà-žäöü]{3,}/g) || [];
    return { s, i, score: words.filter((w) => q.has(w)).length };
  }).filter((x) => x.score > 0).sort((a, b) => b.score - a.score || a.i - b.i).slice(0, 3).sort((a, b) => a.i - b.i);
  if (!scored.length) return `The transcript does not seem to mention that. ${NOTE}`;
  return `Relevant passages:\n${scored.map((x) => `- ${x.s.speaker ? `${x.s.speaker}: ` : ''}${x.s.text}`).join('\n')}\n\n${NOTE}`;
}

function emailSubject(text) {
  return `Meeting recap: ${titleFrom(text)}`;
}

// Blocks of the Word document for a result text: first line as heading when short,
// "- " lines as bullets, everything else as paragraphs.
function docBlocks(text) {
  const blocks = [];
  for (const line of String(text).split('\n')) {
    if (!line.trim()) continue;
    if (/^- /.test(line)) blocks.push({ kind: 'bullet', text: line.slice(2) });
    else if (line.length < 60 && !/[.?!:]$/.test(line.trim()) && !/^\(/.test(line)) blocks.push({ kind: 'heading', text: line.trim() });
    else blocks.push({ kind: 'para', text: line });
  }
  return blocks;
}

module.exports = { TOOLS, runTool, answerQuestion, emailSubject, titleFrom, docBlocks, sentences };
