/* Destiny matrix: the basic square (four energies and the centre) of a birth
 * date, each a major arcanum 1..22.  Renders its own form into the calculator
 * mount, or binds to a form already on the page (ids dm-date, dm-go, dm-res).
 * Publishes no global. */
(function () {
  'use strict';

  var ARCANA_COUNT = 22;
  var ERR_COLOR = '#c1121f';
  var DEFAULT_DATE = '1990-05-15';
  var POSITION_KEYS = ['p1', 'p2', 'p3', 'p4', 'center'];

  var TEXTS = {
    ru: {
      arcana: {
        1: ['Маг', 'воля, действие, начало, ресурсы для реализации замыслов'],
        2: ['Верховная Жрица', 'интуиция, тайна, внутреннее знание, глубина'],
        3: ['Императрица', 'изобилие, творчество, забота, красота, женственность'],
        4: ['Император', 'власть, структура, стабильность, лидерство, порядок'],
        5: ['Иерофант', 'традиция, учение, наставничество, духовные законы'],
        6: ['Влюблённые', 'выбор, любовь, отношения, партнёрство, ценности'],
        7: ['Колесница', 'воля к победе, движение, целеустремлённость, контроль'],
        8: ['Сила', 'внутренняя сила, мужество, кротость, укрощение страстей'],
        9: ['Отшельник', 'мудрость, уединение, поиск смысла, наставник'],
        10: ['Колесо Фортуны', 'судьба, циклы, перемены, удача, кармический поворот'],
        11: ['Справедливость', 'баланс, честность, закон, причина и следствие, ответственность'],
        12: ['Повешенный', 'пауза, смена взгляда, принятие, духовный урок, жертва'],
        13: ['Смерть', 'трансформация, конец и начало, обновление, отпускание'],
        14: ['Умеренность', 'гармония, баланс, целительство, соединение противоположностей'],
        15: ['Дьявол', 'материя, страсти, зависимости, теневые желания, соблазн'],
        16: ['Башня', 'внезапные перемены, разрушение иллюзий, освобождение через кризис'],
        17: ['Звезда', 'надежда, вдохновение, исцеление, вера, дары свыше'],
        18: ['Луна', 'интуиция, иллюзии, подсознание, страхи, тайна'],
        19: ['Солнце', 'радость, успех, ясность, энергия жизни, признание'],
        20: ['Суд', 'пробуждение, переоценка, зов, второе рождение, освобождение'],
        21: ['Мир', 'завершение, целостность, реализация, гармония, успех цикла'],
        22: ['Шут', 'свобода, начало пути, спонтанность, вера, чистый потенциал']
      },
      positions: {
        p1: ['Ядро личности (зона комфорта)', 'Кто вы по сути, ваша природная энергия и то, где вам легко.'],
        p2: ['Врождённый портрет и таланты', 'Что дано от рождения, ваши способности и то, как вас видят.'],
        p3: ['Родовая программа и ресурсы', 'Что пришло по роду, ваши источники силы и денег.'],
        p4: ['Предназначение в отношениях', 'Кармические задачи, партнёрство, что прорабатывается через людей.'],
        center: ['Главная задача души (Комета)', 'Суть вашего предназначения — то, ради чего вы пришли.']
      },
      errDate: 'Укажите дату рождения.',
      centerCaption: 'Главная задача души (Комета)',
      note: 'Это базовый квадрат матрицы (4 энергии + центр). Полная матрица судьбы включает ещё диагонали (духовные и кармические программы), линию Небо–Земля и зоны денег/отношений/здоровья — их разбирают на консультации. Числа — старшие арканы Таро (1–22).',
      dateLabel: 'Дата рождения',
      button: 'Построить матрицу судьбы →'
    },
    en: {
      arcana: {
        1: ['The Magician', 'will, action, beginnings, resources to realise plans'],
        2: ['The High Priestess', 'intuition, mystery, inner knowing, depth'],
        3: ['The Empress', 'abundance, creativity, care, beauty, femininity'],
        4: ['The Emperor', 'authority, structure, stability, leadership, order'],
        5: ['The Hierophant', 'tradition, learning, mentorship, spiritual laws'],
        6: ['The Lovers', 'choice, love, relationships, partnership, values'],
        7: ['The Chariot', 'will to win, movement, determination, control'],
        8: ['Strength', 'inner strength, courage, gentleness, taming passions'],
        9: ['The Hermit', 'wisdom, solitude, search for meaning, mentor'],
        10: ['Wheel of Fortune', 'fate, cycles, change, luck, karmic turn'],
        11: ['Justice', 'balance, honesty, law, cause and effect, responsibility'],
        12: ['The Hanged Man', 'pause, new perspective, acceptance, spiritual lesson, sacrifice'],
        13: ['Death', 'transformation, ending and beginning, renewal, letting go'],
        14: ['Temperance', 'harmony, balance, healing, union of opposites'],
        15: ['The Devil', 'matter, passions, attachments, shadow desires, temptation'],
        16: ['The Tower', 'sudden change, broken illusions, liberation through crisis'],
        17: ['The Star', 'hope, inspiration, healing, faith, gifts from above'],
        18: ['The Moon', 'intuition, illusions, the subconscious, fears, mystery'],
        19: ['The Sun', 'joy, success, clarity, life energy, recognition'],
        20: ['Judgement', 'awakening, reassessment, calling, rebirth, release'],
        21: ['The World', 'completion, wholeness, fulfilment, harmony, a cycle well ended'],
        22: ['The Fool', 'freedom, the start of the path, spontaneity, faith, pure potential']
      },
      positions: {
        p1: ['Core of the personality (comfort zone)', 'Who you are at heart, your natural energy and where life feels easy.'],
        p2: ['Inborn portrait and talents', 'What you were given at birth, your abilities and how others see you.'],
        p3: ['Ancestral programme and resources', 'What came through your family line, your sources of strength and money.'],
        p4: ['Purpose in relationships', 'Karmic tasks, partnership, what you work through with people.'],
        center: ['The soul\u2019s main task (Comet)', 'The essence of your purpose — what you came here for.']
      },
      errDate: 'Enter your date of birth.',
      centerCaption: 'The soul\u2019s main task (Comet)',
      note: 'This is the basic square of the matrix (4 energies + centre). The full destiny matrix also includes the diagonals, the Sky–Earth line and the zones of money, relationships and health. The numbers are the major arcana of the Tarot (1–22).',
      dateLabel: 'Date of birth',
      button: 'Build the destiny matrix →'
    },
    es: {
      positions: {
        p1: ['Núcleo de la personalidad (zona de confort)', 'Quién es usted en esencia, su energía natural y dónde todo le resulta fácil.'],
        p2: ['Retrato innato y talentos', 'Lo que recibió al nacer, sus capacidades y cómo le ven.'],
        p3: ['Programa familiar y recursos', 'Lo que llegó por su linaje, sus fuentes de fuerza y dinero.'],
        p4: ['Propósito en las relaciones', 'Tareas kármicas, pareja, lo que se trabaja a través de las personas.'],
        center: ['Tarea principal del alma (Cometa)', 'La esencia de su propósito: aquello para lo que vino.']
      },
      errDate: 'Indique la fecha de nacimiento.',
      centerCaption: 'Tarea principal del alma (Cometa)',
      dateLabel: 'Fecha de nacimiento',
      button: 'Construir la matriz del destino →'
    },
    zh: {
      positions: {
        p1: ['人格核心（舒适区）', '你的本质、天然能量以及让你轻松自在的领域。'],
        p2: ['先天形象与天赋', '与生俱来的能力，以及别人眼中的你。'],
        p3: ['家族程序与资源', '来自家族的传承，你的力量与财富之源。'],
        p4: ['关系中的使命', '业力课题、伴侣关系，以及通过他人完成的功课。'],
        center: ['灵魂的主要任务（彗星）', '你使命的本质——你为何而来。']
      },
      errDate: '请输入出生日期。',
      centerCaption: '灵魂的主要任务（彗星）',
      dateLabel: '出生日期',
      button: '生成命运矩阵 →'
    },
    hi: {
      positions: {
        p1: ['व्यक्तित्व का केंद्र (आराम क्षेत्र)', 'आप मूल रूप से कौन हैं, आपकी स्वाभाविक ऊर्जा और जहाँ आपको सहजता है।'],
        p2: ['जन्मजात चित्र और प्रतिभाएँ', 'जन्म से मिली क्षमताएँ और लोग आपको कैसे देखते हैं।'],
        p3: ['वंश का कार्यक्रम और संसाधन', 'वंश से जो आया, आपकी शक्ति और धन के स्रोत।'],
        p4: ['संबंधों में उद्देश्य', 'कार्मिक कार्य, साझेदारी, जो लोगों के माध्यम से सीखा जाता है।'],
        center: ['आत्मा का मुख्य कार्य (धूमकेतु)', 'आपके उद्देश्य का सार — जिसके लिए आप आए हैं।']
      },
      errDate: 'जन्म तिथि दर्ज करें।',
      centerCaption: 'आत्मा का मुख्य कार्य (धूमकेतु)',
      dateLabel: 'जन्म तिथि',
      button: 'भाग्य मैट्रिक्स बनाएँ →'
    }
  };

  function esc(v) {
    return v == null ? '' : String(v).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
  }

  // Russian for "ru" (and when no language is set); a language without its
  // own table falls back to English, then entry by entry to English.
  function texts() {
    var lang = String(document.documentElement.lang || 'ru').toLowerCase().split('-')[0];
    if (!lang || lang === 'ru') return [TEXTS.ru];
    if (lang === 'en' || !TEXTS[lang]) return [TEXTS.en];
    return [TEXTS[lang], TEXTS.en];
  }

  function t(key, sub) {
    var list = texts();
    for (var i = 0; i < list.length; i++) {
      var v = list[i][key];
      if (v !== undefined && sub !== undefined) v = v[sub];
      if (v !== undefined) return v;
    }
    return '';
  }

  // Arcanum reduction subtracts 22 (23 -> 1, 44 -> 22); it never sums digits.
  function arcanum(n) {
    while (n > ARCANA_COUNT) n -= ARCANA_COUNT;
    return n;
  }

  function digitSum(n) {
    var s = 0;
    String(n).replace(/\d/g, function (d) { s += +d; return d; });
    return s;
  }

  function square(dateText) {
    var parts = String(dateText).split('-');
    var y = parseInt(parts[0], 10) || 0;
    var m = parseInt(parts[1], 10) || 0;
    var d = parseInt(parts[2], 10) || 0;
    var p1 = arcanum(d);
    var p2 = arcanum(m);
    var p3 = arcanum(digitSum(y));
    var p4 = arcanum(p1 + p2 + p3);
    var center = arcanum(p1 + p2 + p3 + p4);
    return { p1: p1, p2: p2, p3: p3, p4: p4, center: center };
  }

  function showIn(res, html) {
    res.innerHTML = html;
    res.hidden = false;
    res.classList.add('show');
    if (typeof res.scrollIntoView === 'function') {
      try { res.scrollIntoView({ behavior: 'smooth', block: 'nearest' }); } catch (e) { /* ignore */ }
    }
  }

  function reading(sq) {
    var c = t('arcana', sq.center) || [String(sq.center), ''];
    var html = '<div class="dm-center"><span class="dm-big">' + esc(sq.center) + '</span> <div><div class="dm-t">' +
      esc(c[0]) + '</div>\n<div class="dm-s">' + esc(t('centerCaption')) + '</div></div></div>\n<div class="dm-list">';
    for (var i = 0; i < POSITION_KEYS.length; i++) {
      var key = POSITION_KEYS[i];
      var n = sq[key];
      var a = t('arcana', n) || [String(n), ''];
      var pos = t('positions', key) || ['', ''];
      html += '<div class="dm-item' + (key === 'center' ? ' dm-item-c' : '') + '"><span class="dm-num">' + esc(n) +
        '</span> <div class="dm-body"><div>' + esc(pos[0]) + ' — <b class="dm-pt">' + esc(a[0]) + '</b></div>\n' +
        '<div class="dm-pd">' + esc(a[1]) + '</div>\n<div class="dm-pos">' + esc(pos[1]) + '</div></div></div>\n';
    }
    return html + '</div><p class="dm-note">' + esc(t('note')) + '</p>';
  }

  function onGo() {
    var res = document.getElementById('dm-res');
    var input = document.getElementById('dm-date');
    if (!res) return;
    var date = input ? input.value : '';
    if (!date) {
      showIn(res, '<p style="color:' + ERR_COLOR + '">' + esc(t('errDate')) + '</p>');
      return;
    }
    showIn(res, reading(square(date)));
  }

  function init() {
    var btn = document.getElementById('dm-go');
    if (!btn) {
      var mount = document.getElementById('velor-app-root') || document.getElementById('velor-calc');
      if (!mount) return;
      mount.innerHTML = '<div class="calc-box dm-box"><div class="calc-inputs-row"><div><label for="dm-date">' +
        esc(t('dateLabel')) + '</label><input type="date" id="dm-date" value="' + DEFAULT_DATE + '"></div></div>' +
        '<button type="button" id="dm-go" class="calc-submit-btn">' + esc(t('button')) + '</button>' +
        '<div id="dm-res" class="calc-res" aria-live="polite" hidden></div></div>';
      btn = document.getElementById('dm-go');
    }
    btn.addEventListener('click', onGo);
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', init, { once: true });
  else init();
})();
