/* Numerology engine: the six classic Pythagorean numbers of a birth date and
 * a full name, with their interpretation texts.  Publishes one global,
 * `Numerology`.  No screen of its own. */
(function (root) {
  'use strict';

  // Letter values: position in the alphabet taken cyclically 1..9.
  var LATIN = 'abcdefghijklmnopqrstuvwxyz';
  var CYRILLIC = 'абвгдеёжзийклмнопрстуфхцчшщъыьэюя';
  var LATIN_VOWELS = 'aeiou';
  var CYRILLIC_VOWELS = 'аеёиоуыэюя';
  var MASTERS = [11, 22, 33];

  // ---- Russian tables -------------------------------------------------
  var RU = {
    titles: {
      1: 'Лидер', 2: 'Дипломат', 3: 'Творец', 4: 'Строитель', 5: 'Искатель',
      6: 'Опекун', 7: 'Мыслитель', 8: 'Магнат', 9: 'Гуманист',
      11: 'Мастер-интуит', 22: 'Мастер-строитель', 33: 'Мастер-учитель'
    },
    // Life-path profiles: e essence, s strengths, w weaknesses, c career,
    // l relationships, h health, ch main challenge, a advice.
    lp: {
      1: {
        e: 'Число воли и инициативы. Вы рождены вести, а не следовать: своя идея, свой путь, свой темп.',
        s: 'Решительность, самостоятельность, лидерство, воля к результату.',
        w: 'Упрямство, эгоцентризм, нетерпимость к чужому мнению, одиночество на вершине.',
        c: 'Предпринимательство, руководство, стартапы, спорт, всё, где вы первый.',
        l: 'Нужен партнёр, уважающий вашу независимость; опасность — подавлять близкого.',
        h: 'Голова, сердце, давление — следите за перегрузками и гневом.',
        ch: 'Научиться слушать и делегировать, не путать лидерство с диктатом.',
        a: 'Начинайте своё дело — вы созданы вести. Но сила растёт через уважение к другим.'
      },
      2: {
        e: 'Число союза и чувствования. Ваша сила — не давить, а соединять, сглаживать, поддерживать.',
        s: 'Такт, эмпатия, терпение, умение слушать и договариваться.',
        w: 'Нерешительность, зависимость от чужого мнения, обидчивость, страх конфликта.',
        c: 'Переговоры, психология, дипломатия, медицина, работа в паре и в команде.',
        l: 'Вы созданы для союза; важно не растворяться в партнёре и не молчать о своих нуждах.',
        h: 'Нервная система, желудок, гормональный фон — берегитесь накопленных обид и стресса.',
        ch: 'Научиться говорить «нет» и принимать решения без оглядки на всех.',
        a: 'Соединяйте людей — в этом ваш дар. Но помните, что ваше мнение тоже важно.'
      },
      3: {
        e: 'Число самовыражения и радости. Вы заражаете энергией, словом, образом, творчеством.',
        s: 'Обаяние, красноречие, фантазия, оптимизм, лёгкость в общении.',
        w: 'Разбросанность, поверхностность, болтливость, бросание дел на полпути.',
        c: 'Искусство, сцена, журналистика, реклама, блогинг, преподавание, всё, где нужен голос.',
        l: 'Нужны лёгкость, игра и восхищение; опасность — ревность и несерьёзность.',
        h: 'Горло, голос, кожа, нервное истощение от суеты — соблюдайте режим.',
        ch: 'Научиться доводить начатое до конца и направлять талант в одно русло.',
        a: 'Творите и говорите — мир ждёт вашего голоса. Но дисциплина превращает искру в пламя.'
      },
      4: {
        e: 'Число порядка и труда. Вы строите надёжное, шаг за шагом, там где другие бросают.',
        s: 'Надёжность, трудолюбие, системность, честность, практичность.',
        w: 'Консерватизм, жёсткость, педантизм, страх перемен, трудоголизм.',
        c: 'Инженерия, строительство, финансы, управление процессами, ремесло, право.',
        l: 'Вы верный и заботливый партнёр; опасность — сухость и излишний контроль.',
        h: 'Спина, суставы, кости, мышечные зажимы — чередуйте труд и отдых.',
        ch: 'Научиться гибкости и доверять переменам, а не только плану.',
        a: 'Стройте основательно — ваш фундамент переживёт моду. Но оставляйте место для радости.'
      },
      5: {
        e: 'Число свободы и перемен. Вам тесно в рамках — вы живёте движением, опытом, новизной.',
        s: 'Гибкость, любознательность, смелость, находчивость, талант продавать идеи.',
        w: 'Непостоянство, импульсивность, нетерпение, склонность к излишествам.',
        c: 'Путешествия, продажи, медиа, маркетинг, свободные профессии, всё, где есть движение.',
        l: 'Нужны свобода и новизна; опасность — бегство от обязательств и скука в рутине.',
        h: 'Нервная система, печень, зависимости — берегитесь излишеств и недосыпа.',
        ch: 'Научиться постоянству и видеть ценность в глубине, а не только в новизне.',
        a: 'Ищите опыт и перемены — это ваша стихия. Но свобода крепнет, когда есть на что опереться.'
      },
      6: {
        e: 'Число заботы и ответственности. Вы держите на себе дом, людей, гармонию, красоту.',
        s: 'Заботливость, верность, чувство прекрасного, ответственность, умение создавать уют.',
        w: 'Гиперопека, жертвенность, склонность контролировать близких, обидчивость.',
        c: 'Медицина, педагогика, дизайн, красота, социальная работа, семейное дело.',
        l: 'Семья — центр вашего мира; опасность — растворяться в других и ждать благодарности.',
        h: 'Сердце, горло, обмен веществ — не забывайте заботиться о себе.',
        ch: 'Научиться заботиться без контроля и отдавать без ожидания награды.',
        a: 'Создавайте гармонию вокруг — вы в этом мастер. Но начните с заботы о себе.'
      },
      7: {
        e: 'Число мысли и глубины. Вы ищете суть, а не поверхность: анализ, смысл, истину.',
        s: 'Аналитический ум, интуиция, глубина, независимость суждений, тяга к знанию.',
        w: 'Замкнутость, скептицизм, отстранённость, высокомерие, склонность к одиночеству.',
        c: 'Наука, исследования, аналитика, IT, философия, психология, эзотерика.',
        l: 'Нужен партнёр, уважающий ваше личное пространство; опасность — холодность.',
        h: 'Нервная система, бессонница, истощение от переживаний — нужны тишина и природа.',
        ch: 'Научиться доверять людям и делиться своими открытиями с миром.',
        a: 'Углубляйтесь — ваши ответы ценны. Но знание оживает, когда его передают другим.'
      },
      8: {
        e: 'Число власти и материи. Вы способны управлять большими ресурсами, деньгами, людьми.',
        s: 'Деловая хватка, амбициозность, выносливость, стратегическое мышление, авторитет.',
        w: 'Властность, материализм, жёсткость, склонность к трудоголизму и контролю.',
        c: 'Бизнес, финансы, управление, инвестиции, юриспруденция, крупные проекты.',
        l: 'Вы надёжная опора для близких; опасность — мерить любовь деньгами и властью.',
        h: 'Давление, сердце, позвоночник, стресс от ответственности — учитесь отпускать.',
        ch: 'Научиться использовать власть честно и помнить о балансе материального и духовного.',
        a: 'Берите ответственность за большое — вам это по силам. Но богатство множится щедростью.'
      },
      9: {
        e: 'Число завершения и человечности. Вы мыслите шире себя — идеи, служение, общее благо.',
        s: 'Великодушие, сострадание, широта взглядов, идеализм, творческий дар.',
        w: 'Жертвенность, разочарование в людях, рассеянность, трудности с отпусканием прошлого.',
        c: 'Благотворительность, медицина, искусство, образование, международные проекты.',
        l: 'Вы любите широко и щедро; опасность — жить чужими проблемами и забывать о своих.',
        h: 'Иммунитет, нервная система, эмоциональное выгорание — восстанавливайтесь вовремя.',
        ch: 'Научиться завершать циклы и отпускать, не теряя веры в людей.',
        a: 'Служите большему, чем вы сами — в этом ваш путь. Но не забывайте наполнять себя.'
      },
      11: {
        e: 'Мастер-число интуиции (фундамент 2). Повышенная чувствительность, вдохновение, роль проводника идей.',
        s: 'Сильная интуиция, вдохновение, духовная чуткость, дар вдохновлять других.',
        w: 'Нервное напряжение, тревожность, непрактичность, резкие перепады настроения.',
        c: 'Психология, искусство, духовные практики, наставничество, всё, где нужен свет идеи.',
        l: 'Нужен чуткий партнёр, способный выдерживать вашу глубину; опасность — идеализация.',
        h: 'Нервная система, сон, переутомление — заземляйтесь телом и природой.',
        ch: 'Научиться заземлять вдохновение и опираться на фундамент двойки — терпение и союз.',
        a: 'Доверяйте интуиции — она ведёт точно. Но воплощайте видения простыми шагами.'
      },
      22: {
        e: 'Мастер-число строителя (фундамент 4). Способность воплощать большие идеи в материальную реальность.',
        s: 'Масштабное видение, практичность, организаторский дар, упорство в больших делах.',
        w: 'Давление собственного потенциала, перфекционизм, страх не справиться, властность.',
        c: 'Крупный бизнес, архитектура, управление системами, политика, создание институтов.',
        l: 'Вы опора для многих; опасность — отдавать всё делу и забывать о близких.',
        h: 'Спина, сердце, перегрузки от ответственности — нужен ритм работы и отдыха.',
        ch: 'Научиться не бояться масштаба и опираться на фундамент четвёрки — порядок и труд.',
        a: 'Стройте то, что переживёт вас. Но двигайтесь шаг за шагом и делитесь нагрузкой.'
      },
      33: {
        e: 'Мастер-число учителя (фундамент 6). Служение через любовь, исцеление, наставничество высшего порядка.',
        s: 'Безусловная любовь, сострадание, дар исцеления и наставничества, мудрость сердца.',
        w: 'Полное самопожертвование, взваливание чужой боли на себя, гиперответственность.',
        c: 'Целительство, педагогика, психотерапия, духовное наставничество, благотворительность.',
        l: 'Вы любите глубоко и жертвенно; опасность — спасать вместо того, чтобы любить.',
        h: 'Сердце, иммунитет, эмоциональное выгорание — наполняйте себя прежде других.',
        ch: 'Научиться служить без самоотречения и опираться на фундамент шестёрки — заботу и гармонию.',
        a: 'Учите и исцеляйте любовью — это ваше призвание. Но свет сильнее, когда вы сами в ресурсе.'
      }
    },
    roles: {
      expression: {
        1: 'вы проявляетесь как лидер и первопроходец',
        2: 'вы проявляетесь как миротворец и надёжный партнёр',
        3: 'вы проявляетесь как творец и вдохновенный рассказчик',
        4: 'вы проявляетесь как строитель и организатор',
        5: 'вы проявляетесь как искатель и проводник перемен',
        6: 'вы проявляетесь как опекун и хранитель гармонии',
        7: 'вы проявляетесь как мыслитель и исследователь',
        8: 'вы проявляетесь как управленец и созидатель достатка',
        9: 'вы проявляетесь как гуманист и наставник',
        11: 'вы проявляетесь как вдохновитель и проводник',
        22: 'вы проявляетесь как строитель больших систем',
        33: 'вы проявляетесь как учитель и целитель'
      },
      soul: {
        1: 'в глубине вы хотите быть первым и свободным',
        2: 'в глубине вы хотите любви, союза и покоя',
        3: 'в глубине вы хотите радости и самовыражения',
        4: 'в глубине вы хотите стабильности и порядка',
        5: 'в глубине вы хотите свободы и новых впечатлений',
        6: 'в глубине вы хотите заботиться и быть нужным',
        7: 'в глубине вы хотите понять суть вещей',
        8: 'в глубине вы хотите признания и влияния',
        9: 'в глубине вы хотите служить людям и миру',
        11: 'в глубине вы хотите нести свет и вдохновение',
        22: 'в глубине вы хотите оставить след на века',
        33: 'ваше сердце хочет исцелять любовью'
      },
      personality: {
        1: 'внешне вы производите впечатление сильного и независимого человека',
        2: 'внешне вы производите впечатление мягкого и доброжелательного человека',
        3: 'внешне вы производите впечатление яркого и обаятельного человека',
        4: 'внешне вы производите впечатление надёжного и основательного человека',
        5: 'внешне вы производите впечатление живого и свободолюбивого человека',
        6: 'внешне вы производите впечатление тёплого и заботливого человека',
        7: 'внешне вы производите впечатление сдержанного и загадочного человека',
        8: 'внешне вы производите впечатление уверенного и влиятельного человека',
        9: 'внешне вы производите впечатление мудрого и великодушного человека',
        11: 'внешне вы производите впечатление тонкого и вдохновенного человека',
        22: 'внешне вы производите впечатление масштабного и собранного человека',
        33: 'внешне вы производите впечатление светлого и принимающего человека'
      }
    },
    py: {
      1: 'Год начала и посева. Новый цикл, свежие проекты, самостоятельность. Смело начинайте — заложенное сейчас определит следующие 9 лет.',
      2: 'Год терпения и союзов. Ростки набирают силу не спеша, важны партнёрство и дипломатия. Не торопите события — слушайте и договаривайтесь.',
      3: 'Год самовыражения и радости. Общение, творчество, новые знакомства и лёгкость. Заявляйте о себе, но не распыляйтесь.',
      4: 'Год труда и фундамента. Время порядка, дисциплины и основательной работы. Стройте шаг за шагом — усилия окупятся.',
      5: 'Год перемен и свободы. Поездки, неожиданные повороты, новые возможности. Будьте гибки и открыты — но не теряйте голову.',
      6: 'Год семьи и ответственности. Дом, близкие, забота и обязательства выходят на первый план. Создавайте гармонию и помогайте тем, кто рядом.',
      7: 'Год осмысления и внутренней работы. Учёба, анализ, духовный поиск, больше времени наедине с собой. Не гонитесь за внешним — ищите суть.',
      8: 'Год силы и результатов. Деньги, карьера, власть и признание — время пожинать плоды. Действуйте решительно и честно.',
      9: 'Год завершения и освобождения. Подведение итогов, отпускание старого, прощание с лишним. Закрывайте циклы — впереди новое начало.'
    },
    ui: {
      errDate: 'Укажите дату рождения.',
      lifePathTitle: 'Число жизненного пути — ',
      rawSum: 'Сумма цифр даты: ',
      strengths: 'Сильные стороны',
      weaknesses: 'Слабые стороны',
      career: 'Карьера и сферы',
      relationships: 'Отношения',
      health: 'Здоровье',
      challenge: 'Главный вызов',
      advice: 'Совет:',
      byName: 'Числа по имени',
      expression: 'Выражение (судьбы)',
      soul: 'Число души',
      personality: 'Число личности',
      addName: 'Добавьте имя выше — и появятся числа выражения, души и личности.',
      personalYear: 'Личный год',
      dayLabel: 'Число дня рождения',
      dayText: 'Врождённый талант — дополнительная краска к числу пути.'
    }
  };

  // ---- Other languages (selected by the document's lang attribute) ------
  // Entries missing here fall back to the Russian table.
  var I18N = {
    en: {
      titles: {
        1: 'Leader', 2: 'Diplomat', 3: 'Creator', 4: 'Builder', 5: 'Seeker',
        6: 'Guardian', 7: 'Thinker', 8: 'Magnate', 9: 'Humanitarian',
        11: 'Master Intuitive', 22: 'Master Builder', 33: 'Master Teacher'
      },
      lp: {
        1: { e: 'The number of will and initiative. You were born to lead, not to follow: your own idea, your own path, your own pace.' },
        2: { e: 'The number of union and feeling. Your strength is not to push but to connect, smooth and support.' },
        3: { e: 'The number of self-expression and joy. You inspire others with energy, words, images and creativity.' },
        4: { e: 'The number of order and work. You build what lasts, step by step, where others give up.' },
        5: { e: 'The number of freedom and change. Limits feel tight — you live by movement, experience and novelty.' },
        6: { e: 'The number of care and responsibility. You hold home, people, harmony and beauty together.' },
        7: { e: 'The number of thought and depth. You look for the essence, not the surface: analysis, meaning, truth.' },
        8: { e: 'The number of power and matter. You can manage great resources, money and people.' },
        9: { e: 'The number of completion and humanity. You think beyond yourself — ideas, service, the common good.' },
        11: { e: 'Master number of intuition (foundation 2). Heightened sensitivity, inspiration, a channel for ideas.' },
        22: { e: 'Master number of the builder (foundation 4). The ability to turn great ideas into material reality.' },
        33: { e: 'Master number of the teacher (foundation 6). Service through love, healing and guidance of the highest order.' }
      },
      roles: {
        expression: {
          1: 'you show yourself as a leader and pioneer', 2: 'you show yourself as a peacemaker and reliable partner',
          3: 'you show yourself as a creator and inspired storyteller', 4: 'you show yourself as a builder and organiser',
          5: 'you show yourself as a seeker and agent of change', 6: 'you show yourself as a guardian of harmony',
          7: 'you show yourself as a thinker and researcher', 8: 'you show yourself as a manager and creator of wealth',
          9: 'you show yourself as a humanitarian and mentor', 11: 'you show yourself as an inspirer and guide',
          22: 'you show yourself as a builder of great systems', 33: 'you show yourself as a teacher and healer'
        },
        soul: {
          1: 'deep inside you want to be first and free', 2: 'deep inside you want love, union and peace',
          3: 'deep inside you want joy and self-expression', 4: 'deep inside you want stability and order',
          5: 'deep inside you want freedom and new impressions', 6: 'deep inside you want to care and be needed',
          7: 'deep inside you want to understand the essence of things', 8: 'deep inside you want recognition and influence',
          9: 'deep inside you want to serve people and the world', 11: 'deep inside you want to carry light and inspiration',
          22: 'deep inside you want to leave a lasting mark', 33: 'your heart wants to heal with love'
        },
        personality: {
          1: 'outwardly you come across as strong and independent', 2: 'outwardly you come across as gentle and kind',
          3: 'outwardly you come across as bright and charming', 4: 'outwardly you come across as reliable and solid',
          5: 'outwardly you come across as lively and freedom-loving', 6: 'outwardly you come across as warm and caring',
          7: 'outwardly you come across as reserved and mysterious', 8: 'outwardly you come across as confident and influential',
          9: 'outwardly you come across as wise and generous', 11: 'outwardly you come across as subtle and inspired',
          22: 'outwardly you come across as focused and large-scale', 33: 'outwardly you come across as radiant and accepting'
        }
      },
      py: {
        1: 'A year of beginnings and sowing. A new cycle, fresh projects, independence. Start boldly — what you plant now shapes the next 9 years.',
        2: 'A year of patience and partnerships. Seeds grow slowly; cooperation and diplomacy matter. Do not rush — listen and negotiate.',
        3: 'A year of self-expression and joy. Communication, creativity, new acquaintances. Speak up, but do not scatter yourself.',
        4: 'A year of work and foundations. Time for order, discipline and solid effort. Build step by step — it will pay off.',
        5: 'A year of change and freedom. Travel, unexpected turns, new chances. Stay flexible and open — but keep your head.',
        6: 'A year of family and responsibility. Home, loved ones and duties come first. Create harmony and help those around you.',
        7: 'A year of reflection and inner work. Study, analysis, spiritual search, time alone. Look for the essence, not the show.',
        8: 'A year of power and results. Money, career and recognition — time to reap. Act decisively and honestly.',
        9: 'A year of completion and release. Sum up, let go of the old, clear the space. Close the cycles — a new beginning is ahead.'
      },
      ui: {
        errDate: 'Enter your date of birth.', lifePathTitle: 'Life path number — ', rawSum: 'Sum of the date digits: ',
        strengths: 'Strengths', weaknesses: 'Weaknesses', career: 'Career and fields', relationships: 'Relationships',
        health: 'Health', challenge: 'Main challenge', advice: 'Advice:', byName: 'Numbers of the name',
        expression: 'Expression (destiny)', soul: 'Soul number', personality: 'Personality number',
        addName: 'Add your name above to see the expression, soul and personality numbers.',
        personalYear: 'Personal year', dayLabel: 'Birthday number', dayText: 'An innate talent — an extra colour to the life path.'
      }
    },
    es: {
      titles: {
        1: 'Líder', 2: 'Diplomático', 3: 'Creador', 4: 'Constructor', 5: 'Buscador',
        6: 'Protector', 7: 'Pensador', 8: 'Magnate', 9: 'Humanista',
        11: 'Maestro intuitivo', 22: 'Maestro constructor', 33: 'Maestro maestro'
      },
      ui: {
        errDate: 'Indique la fecha de nacimiento.', lifePathTitle: 'Número del camino de vida — ', rawSum: 'Suma de los dígitos: ',
        strengths: 'Fortalezas', weaknesses: 'Debilidades', career: 'Carrera y ámbitos', relationships: 'Relaciones',
        health: 'Salud', challenge: 'Reto principal', advice: 'Consejo:', byName: 'Números del nombre',
        expression: 'Expresión (destino)', soul: 'Número del alma', personality: 'Número de la personalidad',
        addName: 'Añada su nombre arriba para ver los números de expresión, alma y personalidad.',
        personalYear: 'Año personal', dayLabel: 'Número del día de nacimiento', dayText: 'Un talento innato — un matiz más del camino de vida.'
      }
    },
    zh: {
      titles: {
        1: '领袖', 2: '外交家', 3: '创造者', 4: '建设者', 5: '探索者', 6: '守护者',
        7: '思想者', 8: '巨擘', 9: '人道主义者', 11: '直觉大师', 22: '建造大师', 33: '导师大师'
      },
      ui: {
        errDate: '请输入出生日期。', lifePathTitle: '生命灵数 — ', rawSum: '日期数字之和：',
        strengths: '优点', weaknesses: '缺点', career: '事业与领域', relationships: '感情关系',
        health: '健康', challenge: '主要课题', advice: '建议：', byName: '姓名数字',
        expression: '表达数（命运数）', soul: '灵魂数', personality: '人格数',
        addName: '在上方填写姓名，即可看到表达数、灵魂数和人格数。',
        personalYear: '个人流年', dayLabel: '生日数', dayText: '天赋才能——为生命灵数增添色彩。'
      }
    },
    hi: {
      titles: {
        1: 'नेता', 2: 'राजनयिक', 3: 'सर्जक', 4: 'निर्माता', 5: 'खोजी', 6: 'संरक्षक',
        7: 'विचारक', 8: 'धनाधिपति', 9: 'मानवतावादी', 11: 'मास्टर अंतर्ज्ञानी', 22: 'मास्टर निर्माता', 33: 'मास्टर शिक्षक'
      },
      ui: {
        errDate: 'जन्म तिथि दर्ज करें।', lifePathTitle: 'जीवन पथ अंक — ', rawSum: 'तिथि के अंकों का योग: ',
        strengths: 'शक्तियाँ', weaknesses: 'कमज़ोरियाँ', career: 'करियर और क्षेत्र', relationships: 'संबंध',
        health: 'स्वास्थ्य', challenge: 'मुख्य चुनौती', advice: 'सलाह:', byName: 'नाम के अंक',
        expression: 'अभिव्यक्ति (भाग्य)', soul: 'आत्मा अंक', personality: 'व्यक्तित्व अंक',
        addName: 'अभिव्यक्ति, आत्मा और व्यक्तित्व अंक देखने के लिए ऊपर नाम जोड़ें।',
        personalYear: 'व्यक्तिगत वर्ष', dayLabel: 'जन्म दिन अंक', dayText: 'जन्मजात प्रतिभा — जीवन पथ में एक अतिरिक्त रंग।'
      }
    }
  };

  // ---- Arithmetic -------------------------------------------------------

  function digitSum(n) {
    var s = 0;
    var str = String(n);
    for (var i = 0; i < str.length; i++) {
      var c = str.charCodeAt(i) - 48;
      if (c >= 0 && c <= 9) s += c;
    }
    return s;
  }

  // Repeated digit sum; with keepMasters the chain stops at 11, 22 or 33
  // (so 29 -> 11 and stops, 69 -> 15 -> 6).
  function reduce(n, keepMasters) {
    while (n > 9) {
      if (keepMasters && MASTERS.indexOf(n) >= 0) return n;
      n = digitSum(n);
    }
    return n;
  }

  function letterValue(ch) {
    var i = LATIN.indexOf(ch);
    if (i >= 0) return (i % 9) + 1;
    i = CYRILLIC.indexOf(ch);
    if (i >= 0) return (i % 9) + 1;
    return 0;
  }

  function isVowel(ch) {
    return LATIN_VOWELS.indexOf(ch) >= 0 || CYRILLIC_VOWELS.indexOf(ch) >= 0;
  }

  function rec(raw, keepMasters) {
    return { n: reduce(raw, keepMasters), raw: raw };
  }

  function calc(date, name, currentYear) {
    var text = String(date == null ? '' : date);
    var lifeRaw = digitSum(text);
    var day = parseInt(text.slice(8, 10), 10) || 0;
    var month = parseInt(text.slice(5, 7), 10) || 0;
    // Personal year: each part reduced without masters, then the sum likewise.
    var pyRaw = reduce(day, false) + reduce(month, false) + reduce(currentYear, false);
    var out = {
      lifePath: rec(lifeRaw, true),
      birthday: rec(day, true),
      personalYear: { n: reduce(pyRaw, false), raw: pyRaw }
    };
    var nm = String(name == null ? '' : name);
    if (/\S/.test(nm)) {
      var all = 0, vowels = 0, consonants = 0;
      var lower = nm.toLowerCase();
      for (var i = 0; i < lower.length; i++) {
        var ch = lower.charAt(i);
        var v = letterValue(ch);
        if (!v) continue;
        all += v;
        if (isVowel(ch)) vowels += v; else consonants += v;
      }
      out.expression = rec(all, true);
      out.soul = rec(vowels, true);
      out.personality = rec(consonants, true);
    }
    return out;
  }

  // ---- Lookups ----------------------------------------------------------

  function langTable() {
    var lang = '';
    try {
      lang = String((root.document && root.document.documentElement.lang) || '').toLowerCase().split('-')[0];
    } catch (e) { lang = ''; }
    if (!lang || lang === 'ru') return null;
    return I18N[lang] || I18N.en;
  }

  // Entry `key` of section `section` (optionally nested one level by `sub`):
  // the document language first, then Russian.
  function pick(section, sub, key) {
    var t = langTable();
    var tables = t ? [t, RU] : [RU];
    for (var i = 0; i < tables.length; i++) {
      var s = tables[i][section];
      if (s && sub) s = s[sub];
      if (s && Object.prototype.hasOwnProperty.call(s, key)) return s[key];
    }
    return undefined;
  }

  // Falls back to the number reduced without masters (e.g. 13 -> 4).
  function pickNumber(section, sub, n) {
    var v = pick(section, sub, n);
    if (v === undefined && typeof n === 'number' && n >= 0 && isFinite(n)) v = pick(section, sub, reduce(Math.floor(n), false));
    return v;
  }

  // A profile merges the language entry over the Russian one facet by facet.
  function lp(n) {
    var ruProfile = RU.lp[n] || (typeof n === 'number' && n >= 0 && isFinite(n) ? RU.lp[reduce(Math.floor(n), false)] : undefined);
    var t = langTable();
    var own = t && t.lp ? (t.lp[n] || (typeof n === 'number' && n >= 0 && isFinite(n) ? t.lp[reduce(Math.floor(n), false)] : undefined)) : undefined;
    if (!ruProfile && !own) return undefined;
    var out = {};
    var k;
    for (k in ruProfile) out[k] = ruProfile[k];
    for (k in own) out[k] = own[k];
    return out;
  }

  var api = {
    calc: calc,
    title: function (n) {
      var v = pick('titles', null, n);
      return v === undefined ? String(n) : v;
    },
    lp: lp,
    role: function (kind, n) {
      var v = pickNumber('roles', kind, n);
      return v === undefined ? '' : v;
    },
    py: function (n) {
      var v = pickNumber('py', null, n);
      return v === undefined ? '' : v;
    },
    ui: function (key) {
      var v = pick('ui', null, key);
      return v === undefined ? key : v;
    },
    I18N: I18N
  };

  root.Numerology = api;
})(typeof window !== 'undefined' ? window : globalThis);
